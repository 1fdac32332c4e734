// Grids: rows and cells, the column layout, scrolling by pixels, visible rows, input and the cells' upkeep.
#include "wm_grid.h"

#include <algorithm>
#include <new>

#include "wm_button.h"
#include "wm_script.h"
#include "wm_scrollbar.h"
#include "wm_skin_access.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"

// The class bit is tested before the cast, so null or an object of another class is ignored
// instead of being read as a grid.
void wm_for_each_visible_grid_cell(WM_SCREEN_OBJECT* grid,
                                   const std::function<void(WM_SCREEN_OBJECT*)>& visit) {
    if (grid == nullptr || (grid->class_bits & WM_CLASS_GRID) == 0) return;
    static_cast<WM_GRID*>(grid)->for_each_visible_cell(visit);
}

// --- Construction ----------------------------------------------------------------------------

WM_GRID::WM_GRID(const WM_STYLE_SET& style, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t columns,
                 const int16_t* weights, int32_t per_page, const WM_STYLE_SET& bar_style)
    : WM_SCREEN_OBJECT(style.visible != 0, nullptr, 0, 0) {
    // This must run first, because it resets rows_per_page to 0 and sets the width and height that
    // the next steps use.
    initialise(style, x1, y1, x2, y2, columns, weights, bar_style);
    rows_per_page = static_cast<int16_t>(per_page);
    const int32_t full_width = width;
    // Resize returns at once when the size is unchanged. Making the width one pixel too small
    // forces it to run, and it then derives the row height from rows_per_page.
    width = static_cast<int16_t>(width - 1);
    resize(full_width, height);
}

// Builds a grid whose row height is fixed. A pitch of 0 takes the height from the font and gaps of
// the cell style, which is why initialise has to fill these in beforehand.
WM_GRID::WM_GRID(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t pitch, int32_t columns,
                 const int16_t* weights, const WM_STYLE_SET& style, const WM_STYLE_SET& bar_style,
                 WM_CALLBACK call, intptr_t user)
    : WM_SCREEN_OBJECT(style.visible != 0, call, user, 0) {
    initialise(style, x1, y1, x2, y2, columns, weights, bar_style);
    rows_per_page = 0;
    set_row_height(pitch != 0 ? pitch : get_grid_row_height(cell_style));
}

// Shared part of both constructors: it empties the grid, copies the style and replaces its unset
// values, then sets the rectangle and the columns. The row height is left at 0 for the constructor
// to set.
void WM_GRID::initialise(const WM_STYLE_SET& style, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         int32_t columns, const int16_t* weights, const WM_STYLE_SET& bar_style) {
    max_rows = MAX_ROWS;
    remove_all_rows(false);
    cell_style.copy_from(style);
    const IMAGE& target = wm_target();
    // A font id of 255 and sizes of -1 mean unset. They are replaced by the target's defaults
    // here, so later line heights are computed from real values.
    if (cell_style.font_id == 255) cell_style.font_id = static_cast<uint8_t>(target.get_default_font_id());
    if (cell_style.font_x_sz == -1) cell_style.font_x_sz = target.get_default_font_width();
    if (cell_style.font_y_sz == -1) cell_style.font_y_sz = target.get_default_font_height();
    // The gap to the border is the shading's border width plus one when a border is drawn,
    // otherwise one pixel. A width of 2 gives 3.
    const int16_t border = static_cast<int16_t>((cell_style.drawing_flags & SSF_DRAW_BORDER) != 0
                                                    ? get_shading_border_width(cell_style.shading_type) + 1
                                                    : 1);
    cell_style.fill_unset_gaps(border, 0);
    // Pitches and bottoms add y_spacing directly, so an unset -1 left here would make each row a
    // pixel too short.
    if (cell_style.x_spacing == -1) cell_style.x_spacing = 0;
    if (cell_style.y_spacing == -1) cell_style.y_spacing = 0;
    x = static_cast<int16_t>(x1);
    y = static_cast<int16_t>(y1);
    // The corners are inclusive: x1 = 10 and x2 = 19 give a width of 10.
    width = static_cast<int16_t>(x2 - x1 + 1);
    height = static_cast<int16_t>(y2 - y1 + 1);
    scrollbar_style.copy_from(bar_style);
    two_tone_value = static_cast<uint16_t>(cell_style.grid_two_tone_value);
    keyboard_navigation = 0;
    line_step = page_step = 0;
    mouse_over_row = -1;
    // A rectangle under two pixels in either direction, including a reversed one, becomes 6 by 6,
    // so the size stays positive.
    if (width < 2 || height < 2) width = height = 6;
    // This has to follow remove_all_rows(false), which clears the column weights.
    set_row_layout(columns, weights);
    load_row_images(cell_style, cell_style.get_image_filename(), cell_style.image_path);
    class_bits |= WM_CLASS_GRID;
    shading = cell_style.shading_type;
}

// The grid owns the widgets in its cells and destroys them together with the rows and the
// scrollbar.
WM_GRID::~WM_GRID() { remove_all_rows(false); }

// --- Layout -----------------------------------------------------------------------------------

void WM_GRID::set_row_layout(int32_t columns, const int16_t* weights) {
    // Sets the columns for rows built from now on; existing rows keep their own weights. A count
    // of zero or less changes nothing. Without weights the columns share the width equally,
    // otherwise the array must hold one weight per column.
    if (columns <= 0) return;
    column_count = static_cast<int16_t>(columns);
    column_weights.assign(static_cast<size_t>(columns), 1);
    if (weights != nullptr)
        for (int32_t i = 0; i < columns; ++i) column_weights[static_cast<size_t>(i)] = weights[i];
}

// Lays out the existing rows again from the weights each one carries, giving a weight of 1 to
// columns that have none. The cells are placed last, since their positions come from the new
// column edges.
void WM_GRID::relayout_rows() {
    for (WM_GRID_ROW* row : rows) {
        row->weights.resize(static_cast<size_t>(row->column_count), 1);
        layout_columns(*row);
    }
    place_cells();
}

// Lays out a temporary row without widgets, so the grid's own rows are not touched. The widths are
// those that apply beside a scrollbar, and the edges are inclusive, hence the + 1.
std::vector<int32_t> WM_GRID::column_widths(const std::vector<int16_t>& weights) const {
    WM_GRID_ROW row;
    build_row(row, static_cast<int32_t>(weights.size()), weights);
    std::vector<int32_t> widths(weights.size(), 0);
    for (size_t c = 0; c < weights.size(); ++c) widths[c] = row.x_end_scrolled[c] - row.x_start_scrolled[c] + 1;
    return widths;
}

// A pitch is the distance from one row to the next and includes the spacing, while row_height does
// not: pitch 20 with spacing 2 stores 18. Rows that exist keep their height until set_row_pitch is
// called for them.
void WM_GRID::set_row_height(int32_t pitch) {
    row_height = static_cast<int16_t>(std::max(1, pitch - cell_style.y_spacing));
    // The wheel step depends on the row height, so a scrollbar that already exists has to be told
    // the new one.
    if (scrollbar != nullptr && wheel_pixels() > 0) scrollbar->wheel_step = wheel_pixels();
}

// With wheel_rows at 3, a row height of 18 and spacing 2, one wheel step is 60 pixels. Without
// wheel_rows it is half a row, here 9.
int16_t WM_GRID::wheel_pixels() const {
    if (wheel_rows > 0)
        return static_cast<int16_t>(wheel_rows * std::max(1, row_height + cell_style.y_spacing));
    return static_cast<int16_t>(row_height / 2);
}

// Clearing rows_per_page keeps a later resize from deriving the height from the page again.
void WM_GRID::set_fixed_row_height(int32_t pitch) {
    rows_per_page = 0;
    set_row_height(pitch != 0 ? pitch : get_grid_row_height(cell_style));
}

// Returns a pitch, so the spacing is included. Negative gaps, which mark unset values, count as 0.
int32_t WM_GRID::get_grid_row_height(const WM_STYLE_SET& style) {
    return style.get_line_height() + std::max<int16_t>(style.cell_top_gap, 0) +
           std::max<int16_t>(style.cell_bottom_gap, 0) + std::max<int16_t>(style.y_spacing, 0);
}

// Fills the four row images: normal, mouse over, highlighted and alternate. The result tells
// whether the normal image has a centre; the other three may be absent without changing it.
bool WM_GRID::load_row_images(const WM_STYLE_SET& style, const char* base_name, const char* folder) {
    static const int32_t slots[4] = {0, 4, 9, 10};
    // A style with loaded images shares them instead of reading files again. A slot without an
    // image leaves the grid's matching image as it was.
    if (style.images_loaded != 0) {
        for (int32_t i = 0; i < 4; ++i) {
            const WM_IMAGE_SET* set = style.get_skin_image(slots[i]);
            if (set != nullptr) row_images[i].share_from(*set);
        }
        return row_images[0].has_centre();
    }
    if (base_name == nullptr) {
        for (WM_IMAGE_SET& set : row_images) set.release();
        return false;
    }
    const std::string base = base_name;
    // The variants are found by suffix: a base name of "row" also loads "row_over",
    // "row_highlighted" and "row_alternate".
    row_images[0].load(base.c_str(), folder, wm_skin_image_load_flags);
    row_images[1].load((base + "_over").c_str(), folder, wm_skin_image_load_flags);
    row_images[2].load((base + "_highlighted").c_str(), folder, wm_skin_image_load_flags);
    row_images[3].load((base + "_alternate").c_str(), folder, wm_skin_image_load_flags);
    return row_images[0].has_centre();
}

// Computes each column's inclusive left and right edge twice, for the full width and for the width
// beside a scrollbar, so a scrollbar can come or go without a new layout. A negative weight is a
// fixed width in pixels, a positive one a share of what remains. With 200 inner pixels, no gaps
// and weights -40, 1, 3, the columns start at 0, 40 and 80.
void WM_GRID::layout_columns(WM_GRID_ROW& row) const {
    const int32_t columns = row.column_count;
    const WM_STYLE_SET& s = cell_style;
    const int32_t inner = width - s.border_left_gap - s.border_right_gap;
    int32_t fixed = 0, shares = 0;
    for (int32_t i = 0; i < columns; ++i) {
        const int32_t weight = row.weights[static_cast<size_t>(i)];
        if (weight < 0) {
            // Subtracting the negative weight adds its pixels. A fixed column also uses up its own
            // gaps and spacing, which must not be handed out as shares.
            fixed += s.x_spacing + s.cell_left_gap + s.cell_right_gap - weight;
        } else {
            shares += weight;
        }
    }
    int32_t acc = 0, fixed_before = 0;
    for (int32_t i = 0; i < columns; ++i) {
        const int32_t weight = row.weights[static_cast<size_t>(i)];
        const int32_t base = s.x_spacing / 2 + s.border_left_gap + s.cell_left_gap;
        // The start comes from the sum of the weights before the column, not from adding rounded
        // widths, so rounding errors don't pile up. The product is formed in 64 bits, and a row of
        // fixed columns alone would otherwise divide by zero.
        const int64_t share = shares != 0 ? static_cast<int64_t>(inner - fixed) * acc / shares : 0;
        const int64_t share_scrolled =
            shares != 0 ? static_cast<int64_t>(inner - s.grid_scrollbar_width - fixed) * acc / shares : 0;
        row.x_start[static_cast<size_t>(i)] = static_cast<int16_t>(base + share + fixed_before);
        row.x_start_scrolled[static_cast<size_t>(i)] =
            static_cast<int16_t>(base + share_scrolled + fixed_before);
        if (weight < 0) {
            fixed_before += s.x_spacing + s.cell_left_gap + s.cell_right_gap - weight;
        } else {
            acc += weight;
        }
    }
    for (int32_t i = 0; i + 1 < columns; ++i) {
        // A column ends before the next one's start, with room for its right gap, the spacing, the
        // next left gap and one pixel because the ends are inclusive. With gaps of 2 and spacing
        // 1, a next start of 80 gives an end of 74.
        const int32_t cut = s.x_spacing + s.cell_right_gap + s.cell_left_gap + 1;
        row.x_end[static_cast<size_t>(i)] =
            static_cast<int16_t>(row.x_start[static_cast<size_t>(i + 1)] - cut);
        row.x_end_scrolled[static_cast<size_t>(i)] =
            static_cast<int16_t>(row.x_start_scrolled[static_cast<size_t>(i + 1)] - cut);
    }
    // The last column runs to the right border whatever its weight, so it takes up the rounding
    // remainder, and a fixed last column is stretched.
    if (columns > 0) {
        row.x_end[static_cast<size_t>(columns - 1)] =
            static_cast<int16_t>(width - s.border_right_gap - s.cell_right_gap - 1);
        row.x_end_scrolled[static_cast<size_t>(columns - 1)] =
            static_cast<int16_t>(width - s.grid_scrollbar_width - s.border_right_gap - s.cell_right_gap - 2);
    }
}

// Gives a row its columns, weights and edges. Widgets are destroyed just when the number of
// columns changes; with the same number they stay and only the weights and edges are renewed.
bool WM_GRID::build_row(WM_GRID_ROW& row, int32_t columns, const std::vector<int16_t>& weights) const {
    if (row.column_count != columns) {
        for (WM_SCREEN_OBJECT* cell : row.cells) wm_destroy_object(cell);
        row.cells.assign(static_cast<size_t>(std::max(0, columns)), nullptr);
        row.column_count = static_cast<int16_t>(std::max(0, columns));
        const size_t n = static_cast<size_t>(row.column_count);
        row.x_start.assign(n, 0);
        row.x_start_scrolled.assign(n, 0);
        row.x_end.assign(n, 0);
        row.x_end_scrolled.assign(n, 0);
    }
    // Surplus weights are dropped and missing ones become 1, so layout_columns can index the
    // weights by column.
    row.weights.assign(weights.begin(), weights.begin() + std::min<size_t>(weights.size(), row.cells.size()));
    row.weights.resize(row.cells.size(), 1);
    layout_columns(row);
    return true;
}

// Sets a row's height and the part of it that its cells fill. Only this row's bottom moves along
// with the height, so after changing rows that have others below them the caller must run
// recompute_bottoms.
void WM_GRID::set_row_pitch(WM_GRID_ROW& row, int32_t pitch) const {
    // The height keeps room for both gaps and two pixels, however small the pitch.
    const int32_t new_height =
        std::max(pitch - cell_style.y_spacing, cell_style.cell_top_gap + cell_style.cell_bottom_gap + 2);
    row.bottom += new_height - row.height;
    row.height = static_cast<int16_t>(new_height);
    // A row lower than its gaps and a line of the cells' font together gives its cells the room of its gaps
    // that the line needs, shared above and below, so the cells' text is drawn whole.
    int32_t top_gap = std::max<int32_t>(cell_style.cell_top_gap, 0);
    int32_t bottom_gap = std::max<int32_t>(cell_style.cell_bottom_gap, 0);
    const int32_t line = get_text_line_height(wm_target(), cell_style.font_id, cell_style.font_x_sz, cell_style.font_y_sz);
    // Height 18, gaps of 4 and a line of 14 leave 10 pixels, so 4 are missing. Each gap gives up
    // 2, and the cell covers 2 to 15, which is 14 pixels.
    const int32_t missing = line - (new_height - top_gap - bottom_gap);
    if (missing > 0) {
        const int32_t from_top = std::min(top_gap, missing / 2);
        bottom_gap -= std::min(bottom_gap, missing - from_top);
        top_gap -= from_top;
        // When the bottom gap is too small for its half, the top gap gives the rest. With gaps of
        // 6 and 0 and 4 pixels missing, the top gap goes from 6 to 4 and then to 2.
        top_gap -= std::min(top_gap, std::max(0, line - (new_height - top_gap - bottom_gap)));
    }
    row.cell_top = static_cast<int16_t>(top_gap);
    row.cell_bottom = static_cast<int16_t>(row.height - bottom_gap - 1);
}

// A row's bottom includes the spacing after it, so it equals the top of the next row in content
// pixels. Two rows of 18 with spacing 2 have bottoms 20 and 40.
void WM_GRID::recompute_bottoms() {
    int32_t bottom = 0;
    for (WM_GRID_ROW* row : rows) {
        bottom += row->height + cell_style.y_spacing;
        row->bottom = bottom;
    }
}

int32_t WM_GRID::get_content_height() const {
    // The spacing after the last row is not content: a last bottom of 40 with spacing 2 gives 38.
    return rows.empty() ? 0 : rows.back()->bottom - cell_style.y_spacing;
}

int32_t WM_GRID::get_visible_height() const {
    return height - cell_style.border_top_gap - cell_style.border_bottom_gap;
}

bool WM_GRID::needs_scrolling() const { return !rows.empty() && get_content_height() > get_visible_height(); }

// The maximum is the number of content pixels that don't fit: 380 pixels of content in a view of
// 100 give 280. It must be renewed after changes to the rows or the height.
void WM_GRID::update_maximum() {
    const int32_t maximum = std::max(0, get_content_height() - get_visible_height());
    scroll_position.set_from_int(PARAMETER::MAXIMUM, maximum);
}

// The scroll value runs backwards: CURRENT equal to MAXIMUM shows the top, and 0 shows the end.
// With a maximum of 280 and a current value of 200, 80 pixels are hidden above the view. Code that
// scrolls down therefore lowers CURRENT.
int32_t WM_GRID::offset() const {
    return scroll_position.to_int(PARAMETER::MAXIMUM) - scroll_position.to_int(PARAMETER::CURRENT);
}

// Top of the row in content pixels. The spacing is taken off too, because bottom includes it.
int32_t WM_GRID::row_top_content(const WM_GRID_ROW& row) const {
    return row.bottom - row.height - cell_style.y_spacing;
}

// Pixels by which the first visible row is moved up when it is partly scrolled out: with a top at
// 20 and an offset of 25 the result is -5. Scrolling by line draws from whole rows and needs no
// shift.
int32_t WM_GRID::scroll_shift() const {
    if (!needs_scrolling() || (cell_style.extended_flags & SSEF_GRID_SCROLL_BY_LINE) != 0 || rows.empty())
        return 0;
    const WM_GRID_ROW& first =
        *rows[static_cast<size_t>(std::min<int32_t>(first_visible_row, get_row_count() - 1))];
    return row_top_content(first) - offset();
}

// --- Cells ---------------------------------------------------------------------------------------

WM_SCREEN_OBJECT* WM_GRID::set_cell(int32_t column, int32_t row_index, WM_SCREEN_OBJECT* widget) {
    // Stores a widget in a cell and adds rows up to row_index as needed. On success the grid owns
    // the widget; on null the caller still does. A null widget empties the cell and also returns
    // null. A negative max_rows means no limit.
    if (row_index < 0 || (max_rows >= 0 && row_index >= max_rows)) return nullptr;
    // This has to be read before rows are added, so the change from fitting to scrolling can be
    // noticed below.
    const bool fitted_before = !needs_scrolling();
    if (row_index >= get_row_count()) {
        const int32_t visible_height = get_visible_height();
        const int32_t added = row_index + 1 - get_row_count();
        for (int32_t i = 0; i < added; ++i) {
            auto* row = new (std::nothrow) WM_GRID_ROW();
            if (row == nullptr) return nullptr;
            build_row(*row, column_count, column_weights);
            // The row starts at its predecessor's bottom, set_row_pitch adds the height and the
            // spacing follows. After a bottom of 40, a row of 18 with spacing 2 ends at 60.
            row->bottom = rows.empty() ? 0 : rows.back()->bottom;
            set_row_pitch(*row, row_height + cell_style.y_spacing);
            row->bottom += cell_style.y_spacing;
            rows.push_back(row);
            const int32_t index = get_row_count() - 1;
            if (last_visible_row == -1) last_visible_row = 0;
            const WM_GRID_ROW& first = *rows[static_cast<size_t>(first_visible_row)];
            // A new row counts as visible when its top lies less than a view's height below the
            // top of the first visible row, even if its lower part is cut off.
            if (row_top_content(*row) - row_top_content(first) < visible_height)
                last_visible_row = static_cast<int16_t>(index);
        }
        update_maximum();
        // Raising the current value by the added pixels keeps the view in place while the maximum
        // grows as well: 280 and 200 become 300 and 220, and the offset stays 80. The sum is
        // formed in 64 bits and capped.
        const int64_t grown = static_cast<int64_t>(scroll_position.to_int()) +
                              static_cast<int64_t>(added) * (row_height + cell_style.y_spacing);
        scroll_position.set_from_int(PARAMETER::CURRENT,
                                     static_cast<int32_t>(std::min<int64_t>(grown, INT32_MAX)));
    }
    // While the rows fitted, spare pixels were shared out among them. A scrolling grid has none to
    // share, so the cells above get new positions and heights.
    if (fitted_before && needs_scrolling()) {
        for (int32_t r = 0; r < row_index; ++r) {
            WM_GRID_ROW& above = *rows[static_cast<size_t>(r)];
            for (int32_t c = 0; c < above.column_count; ++c) {
                WM_SCREEN_OBJECT* cell = above.cells[static_cast<size_t>(c)];
                int32_t cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
                if (cell == nullptr) continue;
                get_cell_position(c, r, cx1, cy1, cx2, cy2);
                cell->resize(cx2 - cx1 + 1, cy2 - cy1 + 1, true);
                cell->move_to(cx1, cy1);
            }
        }
    }
    WM_GRID_ROW& row = *rows[static_cast<size_t>(row_index)];
    if (widget != nullptr) {
        widget->set_layer(layer);
        if (visible != 0) show();
        int32_t cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
        get_cell_position(column, row_index, cx1, cy1, cx2, cy2);
        widget->resize(cx2 - cx1 + 1, cy2 - cy1 + 1, true);
        widget->move_to(cx1, cy1);
    }
    if (scrollbar != nullptr) {
        const int32_t content = std::max(1, get_content_height());
        // The slider takes the same part of the track as the view does of the content: a track of
        // 100, a view of 100 and content of 400 give 25, but not less than the style's slider
        // width.
        scrollbar->slider_length = static_cast<int16_t>(std::max<int64_t>(
            scrollbar_style.scrollbar_slider_width,
            static_cast<int64_t>(scrollbar->get_track_length()) * get_visible_height() / content));
        scrollbar->update_layout();
        if (visible != 0) scrollbar->show();
    }
    // The column is tested after the rows have been added, so a column out of range returns null
    // with the rows in place.
    if (column < 0 || column >= row.column_count) return nullptr;
    WM_SCREEN_OBJECT*& slot = row.cells[static_cast<size_t>(column)];
    // The widget already in the cell stays: deleting it would free what is being stored.
    if (slot == widget) return widget;
    // The widget that was in the cell is destroyed, so pointers to it end here.
    if (slot != nullptr) wm_destroy_object(slot);
    slot = widget;
    return widget;
}

// Takes the row before the column, the reverse of set_cell. Null stands for an empty cell as well
// as for indices out of range.
WM_SCREEN_OBJECT* WM_GRID::get_cell(int32_t row, int32_t column) const {
    if (row < 0 || row >= get_row_count()) return nullptr;
    const WM_GRID_ROW& r = *rows[static_cast<size_t>(row)];
    if (column < 0 || column >= r.column_count) return nullptr;
    return r.cells[static_cast<size_t>(column)];
}

const WM_GRID_ROW* WM_GRID::get_row(int32_t row) const {
    return row >= 0 && row < get_row_count() ? rows[static_cast<size_t>(row)] : nullptr;
}

// Looks for the object among the cells before passing it on to the base class. Without destroy the
// widget is hidden and belongs to the caller again.
void WM_GRID::remove_child(WM_SCREEN_OBJECT* object, bool destroy, bool relative) {
    for (WM_GRID_ROW* row : rows) {
        for (WM_SCREEN_OBJECT*& cell : row->cells) {
            // Empty cells hold null, so a null object would match the first of them without the
            // second test.
            if (cell != object || object == nullptr) continue;
            object->hide(false, false);
            // The cell is cleared before the widget is destroyed, so the row doesn't point to a
            // freed object while that runs.
            cell = nullptr;
            if (destroy) wm_destroy_object(object);
            return;
        }
    }
    WM_SCREEN_OBJECT::remove_child(object, destroy, relative);
}

// Takes the widget out of column 0 without destroying it; from then on another owner has to free
// it.
void WM_GRID::detach_first_cell(int32_t row) {
    if (row < 0 || row >= get_row_count()) return;
    WM_GRID_ROW& r = *rows[static_cast<size_t>(row)];
    if (r.cells.empty() || r.cells[0] == nullptr) return;
    r.cells[0]->hide(false, false);
    r.cells[0] = nullptr;
}

WM_SCREEN_OBJECT* WM_GRID::add_label_row(int32_t row, const char* text, const WM_STYLE_SET& style) {
    // The size of 10 by 10 is a placeholder, as set_cell resizes the label to its cell.
    auto* label = new WM_SCRIPT(style, 0, 0, 10, 10, text);
    if (set_cell(0, row, label) == nullptr) {
        delete label;
        return nullptr;
    }
    return label;
}

// Fills each column with a label of one space. Widgets already in the row are replaced, and
// set_cell destroys them.
void WM_GRID::add_empty_row(int32_t row) {
    const WM_STYLE_SET& style = get_style_set("GRID_ENTRY_SMALL_RIGHT");
    for (int32_t column = 0; column < column_count; ++column) {
        auto* label = new WM_SCRIPT(style, 0, 0, 10, 10, " ");
        if (set_cell(column, row, label) == nullptr) delete label;
    }
}

WM_SCREEN_OBJECT* WM_GRID::add_colour_button(int32_t column, int32_t row, const char* caption,
                                             uint32_t colour_value, uint32_t text_colour, WM_CALLBACK call,
                                             intptr_t user, intptr_t val, uint8_t event_mask) {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The row may not exist yet; get_cell_position then measures a temporary row. set_cell places
    // the button again once the row is there.
    get_cell_position(column, row, x1, y1, x2, y2);
    auto* button =
        new WM_BUTTON(x1, y1, x2, y2, colour_value, text_colour, caption, 0, 0, 0xF, call, user, val, true,
                      event_mask, cell_style.font_id, cell_style.font_x_sz, cell_style.font_y_sz);
    // The button would otherwise keep the highlight colour its constructor gave it.
    button->highlight_colour = WM_NO_COLOUR;
    if (set_cell(column, row, button) == nullptr) {
        delete button;
        return nullptr;
    }
    return button;
}

WM_SCREEN_OBJECT* WM_GRID::add_style_button(int32_t column, int32_t row, const WM_STYLE_SET& style,
                                            const char* caption, WM_CALLBACK call, intptr_t user,
                                            intptr_t val, uint8_t event_mask) {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    get_cell_position(column, row, x1, y1, x2, y2);
    auto* button = new WM_BUTTON(style, user, call, x1, y1, x2, y2, caption, nullptr, val, event_mask);
    // The button is deleted on null because set_cell has not taken it over in that case.
    if (set_cell(column, row, button) == nullptr) {
        delete button;
        return nullptr;
    }
    return button;
}

// --- Geometry ---------------------------------------------------------------------------------

void WM_GRID::get_fillers(int32_t& fillers, int32_t& spare, int32_t& total) const {
    // Finds how many empty rows fill the view below the real ones, and how many pixels are left
    // over. With no spacing, a view of 145 and three rows of 20, four fillers fit, 5 pixels are
    // spare and the total is 7.
    const int32_t visible_height = get_visible_height();
    int32_t used = 0, count = 0;
    if (last_visible_row >= 0 && last_visible_row < get_row_count() &&
        first_visible_row <= last_visible_row) {
        const WM_GRID_ROW& first = *rows[static_cast<size_t>(first_visible_row)];
        const WM_GRID_ROW& last = *rows[static_cast<size_t>(last_visible_row)];
        // Pixels from the top of the first visible row to the end of the last one, without the
        // spacing after it. Bottoms of 20 and 100 with height 18 give 98.
        used = last.bottom - first.bottom + first.height;
        count = last_visible_row - first_visible_row + 1;
    }
    const int32_t pitch = row_height + cell_style.y_spacing;
    // With a fixed number of rows per page the fillers complete the page; otherwise as many as fit
    // are used. A pitch of 0 must not be divided by.
    fillers = rows_per_page != 0 ? rows_per_page - count : (pitch > 0 ? (visible_height - used) / pitch : 0);
    fillers = std::max(0, fillers);
    spare = 0;
    if (!needs_scrolling()) {
        spare = visible_height -
                (fillers * row_height + used + cell_style.y_spacing * (fillers > 0 ? fillers - 1 : 0));
        spare = std::max(0, spare);
    }
    total = count + fillers;
}

int32_t WM_GRID::extra_for(int32_t k, int32_t spare, int32_t total) const {
    // No rows drawn: no extra pixels to share out.
    if (total <= 0 || spare <= 0) return 0;
    // The first rows take the remainder: 10 spare pixels over 7 rows give the first three rows 2
    // each and the other four 1.
    return spare / total + (k < spare % total ? 1 : 0);
}

// Computes the screen rectangle of a cell, adding up heights from the first visible row down. It
// also answers for rows that don't exist, as if they had the standard height. The result is true
// when the row is among the drawn ones, fillers included; the rectangle is filled in either way.
bool WM_GRID::get_cell_position(int32_t column, int32_t row_index, int32_t& x1, int32_t& y1, int32_t& x2,
                                int32_t& y2) {
    int32_t fillers = 0, spare = 0, total = 0;
    get_fillers(fillers, spare, total);
    // The existence of the scrollbar decides which of the two column layouts applies.
    const bool scrolled = scrollbar != nullptr;
    WM_GRID_ROW filler;
    const WM_GRID_ROW* row = get_row(row_index);
    if (row == nullptr) {
        build_row(filler, column_count, column_weights);
        set_row_pitch(filler, row_height + cell_style.y_spacing);
        row = &filler;
    }
    // A column out of range gets the position of the nearest one. A row without columns keeps the
    // empty range 0 to -1.
    const int32_t c = std::clamp(column, 0, std::max(0, row->column_count - 1));
    int32_t left = 0, right = -1;
    if (row->column_count > 0) {
        left =
            scrolled ? row->x_start_scrolled[static_cast<size_t>(c)] : row->x_start[static_cast<size_t>(c)];
        right = scrolled ? row->x_end_scrolled[static_cast<size_t>(c)] : row->x_end[static_cast<size_t>(c)];
        if (c == row->column_count - 1) right += row->extra_width;
    }
    // The rows drawn above this one, with their extra pixels.
    int32_t top = y + cell_style.border_top_gap + scroll_shift();
    const int32_t first = first_visible_row;
    const int32_t last_drawn = first + total - 1;
    int32_t k = 0;
    // Rows above the first visible one get its top, since the loop then adds nothing.
    const int32_t target_row = row_index < first ? first : row_index;
    for (int32_t r = first; r < target_row && r <= last_drawn; ++r, ++k) {
        const WM_GRID_ROW* above = get_row(r);
        const int32_t h = above != nullptr ? above->height : row_height;
        top += h + extra_for(k, spare, total) + cell_style.y_spacing;
    }
    if (row_index > last_drawn) {
        // Rows below the drawn ones keep their own heights (a menu's thin separator rows among its items).
        for (int32_t r = std::max(first, last_drawn + 1); r < row_index; ++r) {
            const WM_GRID_ROW* below = get_row(r);
            top += (below != nullptr ? below->height : row_height) + cell_style.y_spacing;
        }
    }
    // The extra pixels go to the bottom edge, so the cell grows while its top stays where the rows
    // above put it.
    const int32_t extra = extra_for(row_index - first, spare, total);
    x1 = x + left;
    x2 = x + right;
    y1 = top + row->cell_top;
    y2 = top + row->cell_bottom + extra;
    return row_index >= first && row_index <= last_drawn;
}

// Gives the row's place from its content position and the offset, for rows outside the view too.
// The spare pixels that get_cell_position shares out are not counted.
bool WM_GRID::get_row_span(int32_t row_index, int32_t& top, int32_t& bottom) const {
    const WM_GRID_ROW* row = get_row(row_index);
    if (row == nullptr) return false;
    top = y + cell_style.border_top_gap + row_top_content(*row);
    if (needs_scrolling()) top -= offset();
    bottom = top + row->height - 1;
    return true;
}

bool WM_GRID::is_row_fully_visible(int32_t row_index) const {
    int32_t top = 0, bottom = 0;
    if (visible == 0 || !get_row_span(row_index, top, bottom)) return false;
    int32_t upper = y + cell_style.border_top_gap;
    // A fixed top row covers the upper end of the view, so other rows count as fully visible only
    // below it.
    if ((cell_style.extended_flags & SSEF_GRID_FIX_TOP_ROW) != 0 && !rows.empty()) upper += rows[0]->height;
    return top >= upper && bottom <= y + height - cell_style.border_bottom_gap - 1;
}

// --- Scrolling -----------------------------------------------------------------------------------

void WM_GRID::set_scroll_value(int32_t new_value) {
    // The value is on the backward scale, so 0 shows the end. A hidden grid stores it, and a later
    // update_visible_rows call works out the rows.
    scroll_position.set_from_int(PARAMETER::CURRENT, new_value);
    if (visible != 0) update_visible_rows();
}

int32_t WM_GRID::get_top_scrolled_row(int32_t fixed) const {
    // The parameter fixed is the number of rows held at the top. When there is no row after them,
    // their number itself is returned.
    if (fixed < 0 || get_row_count() <= fixed) return std::max(fixed, 0);
    // Tops are measured from the first scrolling row. With one fixed row, a pitch of 20 and an
    // offset of 30, rows 1 and 2 start before the offset and row 3 is returned. A row that starts
    // exactly at the offset is returned itself.
    const int32_t base = row_top_content(*rows[static_cast<size_t>(fixed)]);
    const int32_t at = offset();
    int32_t row = fixed;
    while (row + 1 < get_row_count() && row_top_content(*rows[static_cast<size_t>(row)]) - base < at) ++row;
    return row;
}

void WM_GRID::scroll_row_to_top(int32_t row, int32_t fixed) {
    if (fixed < 0 || row < fixed || row >= get_row_count()) return;
    const int32_t wanted =
        row_top_content(*rows[static_cast<size_t>(row)]) - row_top_content(*rows[static_cast<size_t>(fixed)]);
    const int32_t maximum = scroll_position.to_int(PARAMETER::MAXIMUM);
    // The wanted offset is turned into the backward scale: row 3 behind one fixed row at pitch 20
    // needs an offset of 40, so a maximum of 280 gives 240. Rows near the end can't reach the top
    // and stop at 0.
    scroll_position.set_from_int(PARAMETER::CURRENT, std::clamp(maximum - wanted, 0, maximum));
    // The value -1 makes update_visible_rows work even if the scroll value ends up the same as
    // before.
    seen_scroll_value = -1;
    if (visible != 0) update_visible_rows();
}

void WM_GRID::scroll_to_row(int32_t row_index) {
    const WM_GRID_ROW* row = get_row(row_index);
    if (row == nullptr) return;
    if (!is_row_fully_visible(row_index)) {
        // A row above the view is brought to the place of the first visible row, one below it to
        // that of the last.
        const int32_t reference =
            row_index < first_visible_row ? first_visible_row : std::max<int32_t>(0, last_visible_row);
        // The difference of the bottoms is the distance to scroll. From a last visible bottom of
        // 120 to a row with bottom 220 the value falls by 100, so the offset grows by 100.
        const int64_t moved = static_cast<int64_t>(scroll_position.to_int()) +
                              rows[static_cast<size_t>(reference)]->bottom - row->bottom;
        scroll_position.set_from_int(PARAMETER::CURRENT, static_cast<int32_t>(moved));
        seen_scroll_value = -1;
        update_visible_rows();
        // The reference row may itself have been cut off at the lower edge, so one more row height
        // is scrolled when the wanted row is still not whole.
        if (!is_row_fully_visible(row_index))
            scroll_position.set_from_int(PARAMETER::CURRENT, scroll_position.to_int() - row->height);
    }
    if (visible != 0) update_visible_rows();
}

// Searches hidden rows too: the scroll value has already changed when update_visible_rows asks, so
// the focused cell may be out of view.
bool WM_GRID::focus_cell_was(int32_t& column, int32_t& row) const {
    return find_focus_cell(false, column, row);
}

// Brings the first and last visible row in line with the scroll value. Code may change
// scroll_position directly, because monitor and animate both end with this call.
void WM_GRID::update_visible_rows() {
    if (rows.empty()) return;
    const int32_t current = scroll_position.to_int();
    const int32_t maximum = scroll_position.to_int(PARAMETER::MAXIMUM);
    // Runs each frame, so it stops here when neither the value nor the maximum has changed. Code
    // that needs the work done anyway sets seen_scroll_value to -1 first.
    if (current == seen_scroll_value && maximum == seen_scroll_maximum) return;
    int32_t focus_column = -1, focus_row = -1;
    const bool had_focus = focus_cell_was(focus_column, focus_row);
    seen_scroll_value = current;
    seen_scroll_maximum = maximum;
    const int32_t view = maximum - current;
    // The search starts from the old first row and walks up or down from there, so a small scroll
    // takes few steps. The clamp covers a grid that has lost rows.
    int32_t first = std::clamp<int32_t>(first_visible_row, 0, get_row_count() - 1);
    while (first > 0 && view < rows[static_cast<size_t>(first - 1)]->bottom) --first;
    while (first < get_row_count() - 1 && rows[static_cast<size_t>(first)]->bottom < view) ++first;
    first_visible_row = static_cast<int16_t>(first);
    recompute_last_visible();
    if (had_focus && !is_row_fully_visible(focus_row)) {
        // A focused row below the middle of the view has left at the lower end, so the search goes
        // up from it; otherwise it goes down. The same column of the first whole row gets the
        // focus, and an empty cell there leaves it where it was.
        const bool upward = first_visible_row + (last_visible_row - first_visible_row) / 2 < focus_row;
        for (int32_t r = focus_row; r >= 0 && r < get_row_count(); r += upward ? -1 : 1) {
            if (!is_row_fully_visible(r)) continue;
            WM_SCREEN_OBJECT* cell = get_cell(r, focus_column);
            if (cell != nullptr) cell->take_focus();
            break;
        }
    }
    if (visible != 0) show();
}

// Walks down from the first visible row, so first_visible_row and the bottoms must be right before
// this is called.
void WM_GRID::recompute_last_visible() {
    if (rows.empty()) {
        last_visible_row = -1;
        return;
    }
    const WM_GRID_ROW& first = *rows[static_cast<size_t>(first_visible_row)];
    const int32_t shift = row_top_content(first) - offset();
    last_visible_row = -1;
    for (int32_t r = first_visible_row; r < get_row_count(); ++r) {
        const WM_GRID_ROW& row = *rows[static_cast<size_t>(r)];
        // A row counts when its top is not below the view, so a cut-off last row is included. With
        // a view of 100, a pitch of 20 and an offset of 5, row 5 starts at 95 and is the last.
        if ((row.bottom - row.height) - (first.bottom - first.height) + shift <= get_visible_height()) {
            last_visible_row = static_cast<int16_t>(r);
        } else {
            break;
        }
    }
}

// Returns how far to scroll for line up (1), line down (2), page up (3) and page down (4). The
// caller adds the result for up and subtracts it for down. A line_step or page_step other than 0
// replaces the computed distance.
int32_t WM_GRID::step_pixels(int32_t kind) const {
    if ((kind == 1 || kind == 2) && line_step != 0) return line_step;
    if ((kind == 3 || kind == 4) && page_step != 0) return page_step;
    if (rows.empty()) return 0;
    const int32_t view = offset();
    const int32_t spacing = cell_style.y_spacing;
    int32_t i = first_visible_row;
    while (i < get_row_count() - 1 && rows[static_cast<size_t>(i)]->bottom <= view) ++i;
    const WM_GRID_ROW& row_i = *rows[static_cast<size_t>(i)];
    // The pixels of the top row that are already scrolled out. With a pitch of 20 and an offset of
    // 45 the top row is row 2, which starts at 40, so this is 5.
    const int32_t a = view - (row_i.bottom - row_i.height - spacing);
    const int32_t visible_height = get_visible_height();
    switch (kind) {
        case 1:
            // A partly hidden top row is first brought fully into view; a whole one makes way for
            // the row above it.
            if (a != 0) return a;
            return i > 0 ? rows[static_cast<size_t>(i - 1)]->height + spacing : 0;
        case 2:
            // Moves to the top of the next row: with 5 of 20 pixels hidden the step is 15.
            return row_i.height + spacing - a;
        case 3: {
            // Goes back by whole rows and keeps the old top row in view. With a view of 100, a
            // pitch of 20 and row 6 at the top, the search stops at row 2 and the step is 80.
            int32_t j = i;
            while (j > 0 && rows[static_cast<size_t>(j - 1)]->bottom >= row_i.bottom - visible_height + 1)
                --j;
            return row_i.bottom - rows[static_cast<size_t>(j)]->bottom + a;
        }
        case 4: {
            // The last row that was whole in the view becomes the first. From the top, with a view
            // of 100 and a pitch of 20, the search stops at row 5 and the step is 80, which puts
            // row 4 on top.
            int32_t j = i;
            while (j < get_row_count() &&
                   rows[static_cast<size_t>(j)]->bottom < row_i.bottom + visible_height - 1)
                ++j;
            if (j >= get_row_count()) j = get_row_count();
            return j >= 1 ? rows[static_cast<size_t>(j - 1)]->bottom - row_i.bottom - a : 0;
        }
        default:
            return 0;
    }
}

int32_t WM_GRID::scroll_step(WM_SCROLLBAR* bar, int32_t kind) {
    // The scrollbar's user_data must hold the grid's pointer, as this static function has no other
    // way to reach it.
    auto* grid = reinterpret_cast<WM_GRID*>(bar->user_data);
    return grid != nullptr ? grid->step_pixels(kind) : 0;
}

// --- Rows ---------------------------------------------------------------------------------------

void WM_GRID::set_row_highlighted(int32_t row, bool on) {
    if (row < 0 || row >= get_row_count()) return;
    WM_GRID_ROW& r = *rows[static_cast<size_t>(row)];
    // Returning when nothing changes spares a repeated call from showing the grid again.
    if ((r.highlighted != 0) == on) return;
    r.highlighted = on ? 1 : 0;
    if (visible != 0) show();
}

// Gives the focus to the row's first cell and scrolls it into view. An empty cell or one that
// refuses the focus changes nothing. The visible rows follow at the next update_visible_rows.
void WM_GRID::focus_row(int32_t row) {
    WM_SCREEN_OBJECT* cell = get_cell(row, 0);
    if (cell == nullptr || !cell->can_take_focus()) return;
    int32_t old_column = -1, old_row = -1;
    // This has to come before take_focus, which would make the new row the focused one and lose
    // the reference for the scroll distance.
    const bool had = find_focus_cell(true, old_column, old_row);
    cell->take_focus();
    if (is_row_fully_visible(row)) return;
    int32_t reference = had ? old_row : first_visible_row;
    if (reference == 0 && row > 0 && get_row_count() > 1) reference = 1;
    // The new row moves to the place of the reference row: going from a bottom of 100 to one of
    // 120 lowers the value by 20.
    const int64_t moved = static_cast<int64_t>(scroll_position.to_int()) +
                          rows[static_cast<size_t>(reference)]->bottom -
                          rows[static_cast<size_t>(row)]->bottom;
    scroll_position.set_from_int(PARAMETER::CURRENT, static_cast<int32_t>(moved));
}

bool WM_GRID::find_focus_cell(bool visible_only, int32_t& column, int32_t& row) const {
    if (wm_focus_object == nullptr) return false;
    for (int32_t r = 0; r < get_row_count(); ++r) {
        if (visible_only && !is_row_fully_visible(r)) continue;
        const WM_GRID_ROW& each = *rows[static_cast<size_t>(r)];
        for (int32_t c = 0; c < each.column_count; ++c) {
            // Compares the cell widgets themselves, so a focused object inside a cell's widget is
            // not found. The outputs stay unchanged when the result is false.
            if (each.cells[static_cast<size_t>(c)] == wm_focus_object) {
                column = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

// Directions are 0 left, 1 right, 2 up and 3 down. The search steps over empty, hidden and, if
// asked, unwilling cells until it finds one or leaves the grid.
bool WM_GRID::find_neighbour_cell(int32_t direction, int32_t row, int32_t column, bool must_accept_focus,
                                  int32_t& found_column, int32_t& found_row) const {
    const int32_t dc = direction == 0 ? -1 : direction == 1 ? 1 : 0;
    const int32_t dr = direction == 2 ? -1 : direction == 3 ? 1 : 0;
    if (dc == 0 && dr == 0) return false;
    for (int32_t r = row + dr, c = column + dc; r >= 0 && r < get_row_count() && c >= 0; r += dr, c += dc) {
        const WM_SCREEN_OBJECT* cell = get_cell(r, c);
        // Going sideways the row's end stops the search. Going up or down a shorter row is just
        // skipped, as get_cell returns null there.
        if (dr == 0 && c >= rows[static_cast<size_t>(r)]->column_count) break;
        if (cell == nullptr || cell->visible == 0) continue;
        if (must_accept_focus && !const_cast<WM_SCREEN_OBJECT*>(cell)->can_take_focus()) continue;
        found_column = c;
        found_row = r;
        return true;
    }
    return false;
}

void WM_GRID::delete_scrollbar() {
    if (scrollbar == nullptr) return;
    // The wheel target is a global pointer, so it must be cleared before the scrollbar it points
    // to is destroyed.
    if (wm_wheel_target == scrollbar) wm_wheel_target = nullptr;
    wm_destroy_object(scrollbar);
    scrollbar = nullptr;
}

// Destroys the rows, their widgets and the scrollbar, and scrolls back to the start. With
// keep_layout the columns and the row height survive, so set_cell can fill the grid again straight
// away.
void WM_GRID::remove_all_rows(bool keep_layout) {
    for (WM_GRID_ROW* row : rows) {
        for (WM_SCREEN_OBJECT* cell : row->cells) wm_destroy_object(cell);
        delete row;
    }
    rows.clear();
    delete_scrollbar();
    if (!keep_layout) {
        column_weights.clear();
        column_count = 0;
        row_height = 0;
        rows_per_page = 0;
    }
    first_visible_row = 0;
    // The value -1 marks a grid without visible rows; set_cell looks for it when the first row
    // arrives.
    last_visible_row = -1;
    scroll_position.set_from_int(PARAMETER::MAXIMUM, 0);
    scroll_position.set_from_int(PARAMETER::CURRENT, 0);
    seen_scroll_value = seen_scroll_maximum = 0;
    if (visible != 0) show();
}

// Removes rows 1 to n and keeps row 0, for instance a heading. The call is ignored unless a row
// remains behind the removed ones.
void WM_GRID::remove_rows_after_first(int32_t n) {
    if (n < 1 || n >= get_row_count()) return;
    for (int32_t r = 1; r <= n; ++r) {
        for (WM_SCREEN_OBJECT* cell : rows[static_cast<size_t>(r)]->cells) wm_destroy_object(cell);
        delete rows[static_cast<size_t>(r)];
    }
    // The end of the range is exclusive, so n + 1 also takes out row n. The pointers in it were
    // freed by the loop above.
    rows.erase(rows.begin() + 1, rows.begin() + n + 1);
    recompute_bottoms();
    if (!rows.empty()) {
        const WM_GRID_ROW& last = *rows.back();
        // Rows added later take the columns of the last remaining row, which may differ from those
        // set before.
        column_count = last.column_count;
        column_weights = last.weights;
    }
    first_visible_row = 0;
    update_maximum();
    // The maximum is the top on the backward scale. It has to be renewed first, as the content has
    // become shorter.
    scroll_position.set_from_int(PARAMETER::CURRENT, scroll_position.to_int(PARAMETER::MAXIMUM));
    seen_scroll_value = -1;
    recompute_last_visible();
    place_cells();
    if (visible != 0) show();
}

// Empties the given rows and gives them the grid's current columns, while their heights stay. The
// range is inclusive and cut to the rows that exist.
void WM_GRID::reset_rows(int32_t first, int32_t last) {
    for (int32_t r = std::max(0, first); r <= last && r < get_row_count(); ++r) {
        WM_GRID_ROW& row = *rows[static_cast<size_t>(r)];
        for (WM_SCREEN_OBJECT*& cell : row.cells) {
            wm_destroy_object(cell);
            // build_row destroys the cells it finds when the column count differs, so a pointer
            // left here would be destroyed twice.
            cell = nullptr;
        }
        // A count of -1 matches no column count, so build_row creates the cells and edges anew.
        row.column_count = -1;
        build_row(row, column_count, column_weights);
    }
    if (visible != 0) show();
}

// Rows cut off at an edge are left out. The visitor must not add or remove rows or columns, since
// the loop walks the row's cell list directly.
void WM_GRID::for_each_visible_cell(const std::function<void(WM_SCREEN_OBJECT*)>& visit) {
    for (int32_t r = 0; r < get_row_count(); ++r) {
        if (!is_row_fully_visible(r)) continue;
        for (WM_SCREEN_OBJECT* cell : rows[static_cast<size_t>(r)]->cells) {
            if (cell != nullptr) visit(cell);
        }
    }
}

// --- Input and time -----------------------------------------------------------------------------

int32_t WM_GRID::monitor() {
    // Handles one frame of input in a fixed order: base class, keys, scrollbar, fixed top row,
    // visible rows. A result other than 0 means the input was used, and it keeps the later objects
    // from being asked.
    if (visible == 0) {
        mouse_over_row = -1;
        return 0;
    }
    int32_t result = WM_SCREEN_OBJECT::monitor();
    const int32_t px = input_state.mouse_x;
    const int32_t py = input_state.mouse_y;
    if (scrollbar != nullptr && contains_point(px, py) && wm_wheel_target != scrollbar)
        wm_make_wheel_target(scrollbar);
    if (result == 0 && keyboard_navigation != 0 && input_state.last_key != -1) {
        const int32_t key = input_state.last_key;
        int32_t focus_column = -1, focus_row = -1;
        const int32_t direction = key == VK_LEFT    ? 0
                                  : key == VK_RIGHT ? 1
                                  : key == VK_UP    ? 2
                                  : key == VK_DOWN  ? 3
                                                    : -1;
        // An arrow key moves the focus when a visible cell has it and scrolls the grid otherwise.
        // In the first case the key is used up even if there is no neighbour to go to.
        if (direction >= 0 && find_focus_cell(true, focus_column, focus_row)) {
            input_state.last_key = -1;
            int32_t nc = 0, nr = 0;
            if (find_neighbour_cell(direction, focus_row, focus_column, true, nc, nr)) {
                get_cell(nr, nc)->take_focus();
                if (!is_row_fully_visible(nr)) {
                    // The neighbour takes over the place of the cell that had the focus, as in
                    // focus_row.
                    const int64_t moved = static_cast<int64_t>(scroll_position.to_int()) +
                                          rows[static_cast<size_t>(focus_row)]->bottom -
                                          rows[static_cast<size_t>(nr)]->bottom;
                    scroll_position.set_from_int(PARAMETER::CURRENT, static_cast<int32_t>(moved));
                }
            }
        } else if (scrollbar != nullptr && wm_wheel_target == scrollbar) {
            const bool control = control_key_down();
            const int64_t current = scroll_position.to_int();
            bool used = true;
            switch (key) {
                case VK_PRIOR:
                    // Up adds and down subtracts because larger values lie nearer the top. For the
                    // same reason End goes to the minimum and Home to the maximum.
                    scroll_position.set_from_int(0, static_cast<int32_t>(current + step_pixels(3)));
                    break;
                case VK_NEXT:
                    scroll_position.set_from_int(0, static_cast<int32_t>(current - step_pixels(4)));
                    break;
                case VK_END:
                    scroll_position.set_from_int(0, scroll_position.to_int(PARAMETER::MINIMUM));
                    break;
                case VK_HOME:
                    scroll_position.set_from_int(0, scroll_position.to_int(PARAMETER::MAXIMUM));
                    break;
                case VK_UP:
                    scroll_position.set_from_int(
                        0, static_cast<int32_t>(current + step_pixels(control ? 3 : 1)));
                    break;
                case VK_DOWN:
                    scroll_position.set_from_int(
                        0, static_cast<int32_t>(current - step_pixels(control ? 4 : 2)));
                    break;
                default:
                    used = false;
                    break;
            }
            if (used) {
                input_state.last_key = -1;
                if (visible != 0) show();
            }
        }
    }
    if (result == 0 && scrollbar != nullptr) result = scrollbar->monitor();
    int32_t candidate = -1;
    auto within = [px, py](const WM_GRID_ROW& row) {
        return px >= row.drawn_rect[0] && px <= row.drawn_rect[2] && py >= row.drawn_rect[1] &&
               py <= row.drawn_rect[3];
    };
    // Once the grid has scrolled, row 0 lies outside the loop over the visible rows, so a fixed
    // top row is handled separately.
    const bool fixed_top = (cell_style.extended_flags & SSEF_GRID_FIX_TOP_ROW) != 0 && first_visible_row > 0;
    if (fixed_top && !rows.empty()) {
        for (WM_SCREEN_OBJECT* cell : rows[0]->cells) {
            if (result != 0) break;
            if (cell != nullptr) result = cell->monitor();
        }
        if (within(*rows[0])) candidate = 0;
    }
    const int32_t lowest = y + height - cell_style.border_bottom_gap - 1;
    for (int32_t r = first_visible_row; r <= last_visible_row && r < get_row_count(); ++r) {
        WM_GRID_ROW& row = *rows[static_cast<size_t>(r)];
        for (size_t c = 0; c < row.cells.size() && result == 0; ++c) {
            WM_SCREEN_OBJECT* cell = row.cells[c];
            if (cell == nullptr || cell->visible == 0) continue;
            // A cell with its middle at or below the lower edge takes no input: with the edge at
            // 199, a cell at 190 with height 20 has its middle at 200. Cells taller than the view
            // are exempt, as they could otherwise become unreachable.
            if (cell->y + cell->height / 2 >= lowest && cell->height <= get_visible_height()) continue;
            result = cell->monitor();
            // A call-back may have emptied the grid.
            if (r >= get_row_count()) return result;
        }
        if (r < get_row_count() && within(row)) candidate = r;
    }
    const bool shows_over = row_images[1].has_centre() || wm_has_colour(cell_style.mouse_over_colour);
    // The grid is shown again on a change of row, and just when the style has an image or a colour
    // for the mouse-over state.
    if (candidate != mouse_over_row && shows_over) {
        mouse_over_row = static_cast<int16_t>(candidate);
        show();
    }
    // Scrolling done by keys, the scrollbar or a cell's call-back takes effect here.
    update_visible_rows();
    return result;
}

// Visits the children in the same order as monitor and stops at the first result other than 0. The
// visible rows are brought up to date even then.
int32_t WM_GRID::animate(bool top_level) {
    if (visible == 0) return 0;
    int32_t result = WM_SCREEN_OBJECT::animate(top_level);
    if (result == 0 && scrollbar != nullptr) result = scrollbar->animate(false);
    if (result == 0 && (cell_style.extended_flags & SSEF_GRID_FIX_TOP_ROW) != 0 && first_visible_row > 0 &&
        !rows.empty()) {
        for (WM_SCREEN_OBJECT* cell : rows[0]->cells) {
            if (result == 0 && cell != nullptr) result = cell->animate(false);
        }
    }
    for (int32_t r = first_visible_row; r <= last_visible_row && r < get_row_count() && result == 0; ++r) {
        for (WM_SCREEN_OBJECT* cell : rows[static_cast<size_t>(r)]->cells) {
            if (result == 0 && cell != nullptr) result = cell->animate(false);
        }
    }
    update_visible_rows();
    return result;
}

// --- Geometry overrides ----------------------------------------------------------------------------

void WM_GRID::move_to(int32_t nx, int32_t ny) {
    // Cells hold screen coordinates of their own, so each is moved by the same distance, in hidden
    // rows too. The distance must be taken before the base class changes x and y.
    if (nx == x && ny == y) return;
    const int32_t dx = nx - x;
    const int32_t dy = ny - y;
    for (WM_GRID_ROW* row : rows) {
        for (WM_SCREEN_OBJECT* cell : row->cells) {
            if (cell != nullptr) cell->move_to(cell->x + dx, cell->y + dy);
        }
    }
    WM_SCREEN_OBJECT::move_to(nx, ny);
}

void WM_GRID::resize(int32_t nw, int32_t nh, bool children) {
    // The unchanged size is the case the first constructor avoids by altering the width
    // beforehand.
    if (nw == width && nh == height) return;
    WM_SCREEN_OBJECT::resize(nw, nh, children);
    // The scrollbar was made for the old size, so it goes.
    delete_scrollbar();
    // One spacing is added because the last row needs none after it. With a height of 206, borders
    // of 3, spacing 2 and 10 rows, the pitch is 202 / 10 = 20, and the rows take up 198 of 200
    // pixels.
    if (rows_per_page != 0)
        set_row_height(
            (height + cell_style.y_spacing - cell_style.border_top_gap - cell_style.border_bottom_gap) /
            rows_per_page);
    if (!rows.empty()) {
        const int32_t before = scroll_position.to_int(PARAMETER::MAXIMUM);
        update_maximum();
        if (before != scroll_position.to_int(PARAMETER::MAXIMUM) && visible != 0) show();
        // The value -1 in both makes the next call work even if the scroll range has stayed the
        // same.
        seen_scroll_value = seen_scroll_maximum = -1;
        update_visible_rows();
    }
    for (WM_GRID_ROW* row : rows) {
        if (rows_per_page != 0) set_row_pitch(*row, row_height + cell_style.y_spacing);
        // The columns depend on the width, so they are laid out again even when the row heights
        // stay.
        layout_columns(*row);
    }
    // set_row_pitch shifts just the bottom of its own row, so the bottoms are added up again
    // before the last visible row is looked for.
    if (rows_per_page != 0) recompute_bottoms();
    recompute_last_visible();
}

// Passes the layer on to the scrollbar and to each cell, so the grid's parts stay on one layer.
// Widgets added later get it from set_cell.
void WM_GRID::set_layer(int16_t new_layer) {
    WM_SCREEN_OBJECT::set_layer(new_layer);
    if (scrollbar != nullptr) scrollbar->set_layer(new_layer);
    for (WM_GRID_ROW* row : rows) {
        for (WM_SCREEN_OBJECT* cell : row->cells) {
            if (cell != nullptr) cell->set_layer(new_layer);
        }
    }
}

// Returns the innermost object under the point, or the grid itself when no child claims it. A
// later hit replaces an earlier one, so a cell wins over the scrollbar. Rows outside the visible
// range are not asked, apart from a fixed top row.
WM_SCREEN_OBJECT* WM_GRID::object_at(int32_t px, int32_t py) {
    if (visible == 0 || !is_over(px, py)) return nullptr;
    WM_SCREEN_OBJECT* found = nullptr;
    if (scrollbar != nullptr) {
        WM_SCREEN_OBJECT* hit = scrollbar->object_at(px, py);
        if (hit != nullptr) found = hit;
    }
    auto search_row = [&](const WM_GRID_ROW& row) {
        for (WM_SCREEN_OBJECT* cell : row.cells) {
            if (cell == nullptr || cell->visible == 0) continue;
            WM_SCREEN_OBJECT* hit = cell->object_at(px, py);
            if (hit != nullptr) found = hit;
        }
    };
    if ((cell_style.extended_flags & SSEF_GRID_FIX_TOP_ROW) != 0 && first_visible_row > 0 && !rows.empty())
        search_row(*rows[0]);
    for (int32_t r = first_visible_row; r <= last_visible_row && r < get_row_count(); ++r)
        search_row(*rows[static_cast<size_t>(r)]);
    return found != nullptr ? found : this;
}
