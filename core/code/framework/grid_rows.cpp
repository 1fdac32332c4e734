// Rows of cells appended to a grid, and the fitting of texts into cells.
#include "framework/grid_rows.h"

#include <algorithm>
#include <cstring>

#include "framework/hyper_text.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/text_draw.h"

// Fills a grid with rows of heap-made cells, then makes their texts fit by smaller fonts or other
// column widths. A row gets its layout first and its cells after it; a cell that set_cell answers
// with null is deleted here, so callers give up their pointers either way. The fitting works on
// rows already filled: fit_font_to_box lowers fonts, while fit_grid_columns_to_figures rewrites
// the weights of rows that share a layout and turns to smaller fonts only when no widths will do.
// The functions ending in _under apply both to the grids below an object.
void append_grid_row(WM_GRID& grid, const std::vector<WM_SCREEN_OBJECT*>& cells, const int16_t* weights) {
    // Taken once, before any cell is placed, so that all the cells go to the same new row.
    const int32_t row = grid.get_row_count();
    grid.set_row_layout(static_cast<int32_t>(cells.size()), weights);
    bool any = false;
    for (size_t column = 0; column < cells.size(); ++column) {
        if (cells[column] == nullptr) continue;
        if (grid.set_cell(static_cast<int32_t>(column), row, cells[column]) == nullptr) {
            delete cells[column];
        } else {
            any = true;
        }
    }
    if (!any) grid.add_empty_row(row);
}

void append_wrapped_text_row(WM_GRID& grid, const std::string& text, const char* style_prefix,
                             const std::string& room_of) {
    // The grid's width less its scrollbar's room and the cell's gaps.
    const int32_t width = std::max(40, grid.width - 24);
    // The words are laid out while parsing, so the text height is known before the row exists. The
    // height of 20 is only a start: with a wrapping background style the text height follows from
    // the width and the words.
    auto* hyper = new HYPER_TEXT(0, 0, width, 20, style_prefix);
    hyper->parse_tagged_text(text.c_str());
    int32_t text_height = hyper->get_text_height();
    if (!room_of.empty()) {
        // Parsed only to be measured at the same width and style; it never enters the grid and
        // goes at the end of the block.
        HYPER_TEXT longest(0, 0, width, 20, style_prefix);
        longest.parse_tagged_text(room_of.c_str());
        text_height = std::max(text_height, longest.get_text_height());
    }
    const int32_t pitch = grid.row_height + grid.cell_style.y_spacing;
    const int32_t row = grid.get_row_count();
    grid.set_row_layout(1, nullptr);
    // The taller height must be set before the cell goes in and put back after it, or later rows
    // would be as tall as this text. With a row height of 18 and a spacing of 2 the pitch is 20: a
    // text of 50 gets a row of 56, and a text of 10 still gets 20.
    grid.set_row_height(std::max(text_height + 6, pitch));
    if (grid.set_cell(0, row, hyper) == nullptr) delete hyper;
    grid.set_row_height(pitch);
}

// The result does not tell whether the cell was kept, so the pointer must not be used after the
// call unless it is fetched from the grid again.
void put_grid_cell(WM_GRID& grid, int32_t column, int32_t row, WM_SCREEN_OBJECT* cell) {
    if (grid.set_cell(column, row, cell) == nullptr) delete cell;
}

// Unlike append_grid_row, this writes at a given row and adds no empty row when all the cells are
// null or refused.
void put_grid_row(WM_GRID& grid, int32_t row, const std::vector<WM_SCREEN_OBJECT*>& cells, const int16_t* weights) {
    grid.set_row_layout(static_cast<int32_t>(cells.size()), weights);
    for (size_t column = 0; column < cells.size(); ++column) {
        if (cells[column] == nullptr) continue;
        if (grid.set_cell(static_cast<int32_t>(column), row, cells[column]) == nullptr) delete cells[column];
    }
}

WM_SCRIPT* grid_text_cell(const char* style, const std::string& text) {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
}

// Width and height of the font go down together, and the height alone ends the loop: a font 9 wide
// and 12 high becomes 8 by 11, then 8 by 10, at the least 8 by 8. A text may still be too wide
// there. Objects that are neither label nor button are left alone.
void fit_font_to_box(WM_SCREEN_OBJECT& object, int32_t width, int32_t height) {
    const IMAGE& target = wm_target();
    constexpr int32_t SMALLEST = 8;
    const auto too_big = [&](int32_t font, int32_t fx, int32_t fy, const char* text) {
        return get_text_line_height(target, font, fx, fy) > height ||
               (width > 0 && text != nullptr && text[0] != '\0' && get_text_width(target, false, font, fx, fy, text) > width);
    };
    if (auto* label = dynamic_cast<WM_SCRIPT*>(&object)) {
        while (label->font_y_sz > SMALLEST && too_big(label->font_id, label->font_x_sz, label->font_y_sz, label->get_text())) {
            --label->font_y_sz;
            label->font_x_sz = static_cast<int16_t>(std::max(SMALLEST, label->font_x_sz - 1));
        }
    } else if (auto* button = dynamic_cast<WM_BUTTON*>(&object)) {
        // A button may hold marks for the target's defaults (255 for the font, 0xFFFF for a size).
        // They are resolved first, since the loop needs real sizes to count down from.
        const int32_t font = button->font_id == 255 ? target.get_default_font_id() : button->font_id;
        int32_t fx = button->font_x_size == 0xFFFF ? target.get_default_font_width() : button->font_x_size;
        int32_t fy = button->font_y_size == 0xFFFF ? target.get_default_font_height() : button->font_y_size;
        while (fy > SMALLEST && too_big(font, fx, fy, button->get_text())) {
            --fy;
            fx = std::max(SMALLEST, fx - 1);
        }
        // Written back even when nothing shrank, so a button that used the default sizes holds
        // them as plain numbers from here on.
        button->font_x_size = static_cast<uint16_t>(fx);
        button->font_y_size = static_cast<uint16_t>(fy);
    }
}

void fit_font_to_height(WM_SCREEN_OBJECT& object, int32_t height) { fit_font_to_box(object, 0, height); }

void fit_grid_fonts(WM_GRID& grid) {
    for (int32_t r = 0; r < grid.get_row_count(); ++r) {
        const WM_GRID_ROW* row = grid.get_row(r);
        for (size_t c = 0; c < row->cells.size(); ++c) {
            if (row->cells[c] == nullptr) continue;
            int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            const bool placed = grid.get_cell_position(static_cast<int32_t>(c), r, x1, y1, x2, y2);
            // Cell positions include both ends, so 10 to 59 is a width of 50; an unplaced cell
            // passes 0 and is fitted by height only. The hyper text of a wrapped row is neither
            // label nor button, so the plain row height does not shrink it.
            fit_font_to_box(*row->cells[c], placed ? x2 - x1 + 1 : 0, grid.row_height);
        }
    }
}

// The object itself is not tested, only what lies below it: for a grid in hand call
// fit_grid_fonts. Grids are searched too, so a grid within a cell's children is reached.
void fit_grid_fonts_under(WM_SCREEN_OBJECT& object) {
    for (WM_SCREEN_OBJECT* child : object.get_children()) {
        if (auto* grid = dynamic_cast<WM_GRID*>(child)) fit_grid_fonts(*grid);
        fit_grid_fonts_under(*child);
    }
}

// At least one digit is required, so "--" and the empty text are no figures, while "(+12)" is one
// and "3rd" is not.
bool is_figure_text(const char* text) {
    if (text == nullptr) return false;
    bool digit = false;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c >= '0' && *c <= '9') {
            digit = true;
        } else if (std::strchr(" .,:;%$+-/()#", *c) == nullptr) {
            return false;
        }
    }
    return digit;
}

namespace {

// The width of a cell's one line, and whether it is a figure; 0 for a cell of no one-line text.
int32_t text_width(const WM_SCREEN_OBJECT* cell, bool& figure) {
    // Only a label can set this to true; a button's caption counts as text, even when it is all
    // digits. Labels are measured in their present font, so fitting fonts beforehand changes the
    // widths found here.
    figure = false;
    if (const auto* label = dynamic_cast<const WM_SCRIPT*>(cell)) {
        if ((label->label_flags & WM_LABEL_WRAP) != 0 || label->icon.get_width() > 0) return 0;
        figure = is_figure_text(label->get_text());
        return get_text_width(wm_target(), false, label->font_id, label->font_x_sz, label->font_y_sz,
                              label->get_text());
    }
    if (const auto* button = dynamic_cast<const WM_BUTTON*>(cell))
        return (button->draw_flags & WM_BUTTON_WRAP) != 0 ? 0 : button->caption_width();
    return 0;
}

int32_t figure_width(const WM_SCREEN_OBJECT* cell) {
    bool figure = false;
    const int32_t width = text_width(cell, figure);
    return figure ? width : 0;
}

// The weights of a row layout under which each column holds its figures: a column short of room takes its
// figures' need as a fixed width, the columns of shares keep sharing what is left, and a column of text of
// them never narrower than its texts or its width before (text_floors); false when the grid cannot hold it.
bool widen_to_needs(const WM_GRID& grid, std::vector<int16_t>& weights, const std::vector<int32_t>& needs,
                    const std::vector<int32_t>& text_floors) {
    // A negative weight is a fixed width. Fixing one column narrows the sharing ones, which may
    // then fall short themselves, hence the repeated passes. With two equal columns in 100, a need
    // of 60 in the second fixes it at -60; if the first then gets 40 and its text floor is 30, the
    // next pass succeeds.
    for (size_t pass = 0; pass <= weights.size(); ++pass) {
        const std::vector<int32_t> widths = grid.column_widths(weights);
        bool short_of_room = false;
        for (size_t c = 0; c < weights.size(); ++c) {
            // The text floor counts only while a column still shares; the 1 keeps an empty column
            // from vanishing.
            const int32_t floor = std::max({needs[c], weights[c] >= 0 ? text_floors[c] : 0, 1});
            if (widths[c] >= floor) continue;
            weights[c] = static_cast<int16_t>(-floor);
            short_of_room = true;
        }
        if (!short_of_room) return true;
    }
    return false;
}

}  // namespace

void fit_grid_columns_to_figures(WM_GRID& grid) {
    // Marks rows already grouped, so that a widened row whose new weights happen to equal a later
    // layout is not taken in again.
    std::vector<bool> seen(grid.rows.size(), false);
    bool changed = false;
    for (size_t first = 0; first < grid.rows.size(); ++first) {
        if (seen[first]) continue;
        const WM_GRID_ROW& model = *grid.rows[first];
        // The rows of this layout and the room their figures need.
        std::vector<WM_GRID_ROW*> group;
        std::vector<int32_t> needs(model.weights.size(), 0);
        std::vector<int32_t> texts(model.weights.size(), 0);
        for (size_t r = first; r < grid.rows.size(); ++r) {
            WM_GRID_ROW& row = *grid.rows[r];
            if (seen[r] || row.weights != model.weights) continue;
            seen[r] = true;
            group.push_back(&row);
            for (size_t c = 0; c < row.cells.size() && c < needs.size(); ++c) {
                bool figure = false;
                const int32_t width = text_width(row.cells[c], figure);
                (figure ? needs : texts)[c] = std::max((figure ? needs : texts)[c], width);
            }
        }
        const std::vector<int16_t> before = model.weights;
        const std::vector<int32_t> widths = grid.column_widths(before);
        bool fits = true;
        // Only figures start a change; a column too narrow for its text alone leaves the layout as
        // it is.
        for (size_t c = 0; c < needs.size(); ++c) fits = fits && needs[c] <= widths[c];
        if (fits) continue;
        // First the columns of text keep their widths as far as their texts need them; when that leaves too
        // little room, they are as wide as their texts and no wider.
        std::vector<int16_t> weights = before;
        std::vector<int32_t> text_floors(needs.size(), 0);
        // A text of 30 in a column of 50 has the floor 30, and a text of 80 there has the floor
        // 50.
        for (size_t c = 0; c < needs.size(); ++c) text_floors[c] = std::min(texts[c], widths[c]);
        bool widened = widen_to_needs(grid, weights, needs, text_floors);
        if (!widened) {
            // The failed try has altered the weights, so the second starts from the old ones. A
            // pure text column of 50 whose longest text is 30 is fixed at -30, which frees 20 for
            // the figures.
            weights = before;
            for (size_t c = 0; c < needs.size(); ++c)
                if (needs[c] == 0 && texts[c] > 0 && texts[c] < widths[c]) weights[c] = static_cast<int16_t>(-texts[c]);
            widened = widen_to_needs(grid, weights, needs, texts);
        }
        if (widened) {
            // The grid's own weights follow only when they were this same layout; otherwise they
            // belong to other rows and stay.
            if (grid.column_weights == before) grid.column_weights = weights;
            for (WM_GRID_ROW* row : group) row->weights = weights;
            changed = true;
            continue;
        }
        // Too many figures for the grid's width: each too wide in a smaller font.
        for (WM_GRID_ROW* row : group)
            for (size_t c = 0; c < row->cells.size() && c < widths.size(); ++c)
                if (row->cells[c] != nullptr && figure_width(row->cells[c]) > widths[c])
                    fit_font_to_box(*row->cells[c], widths[c], grid.row_height);
    }
    // One new layout serves all the groups; groups that only got smaller fonts do not ask for it.
    if (changed) grid.relayout_rows();
}

void fit_grid_columns_to_figures_under(WM_SCREEN_OBJECT& object) {
    for (WM_SCREEN_OBJECT* child : object.get_children()) {
        if (auto* grid = dynamic_cast<WM_GRID*>(child)) fit_grid_columns_to_figures(*grid);
        fit_grid_columns_to_figures_under(*child);
    }
}
