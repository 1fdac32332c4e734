// WM_GRID: the table of cells behind every list - rows with their own column layout, one widget per cell.
//
// The grid owns its cell widgets (they are not its children): it places and
// sizes them on every draw, forwards input, time and redraws to them and
// deletes them. Content taller than the grid scrolls vertically in pixels
// with a scrollbar that the grid creates and removes by itself. The scroll
// position counts from the end of the content (its maximum shows the top);
// get_first_visible_row names the first row shown. Content positions are
// 32-bit, so long lists of tall rows do not overflow.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "wm_image_set.h"
#include "wm_parameter.h"
#include "wm_screen_object.h"
#include "wm_style_set.h"

class WM_SCROLLBAR;

struct WM_GRID_ROW {
    uint8_t highlighted = 0;
    std::vector<WM_SCREEN_OBJECT*> cells;
    int16_t column_count = 0;
    int16_t height = 0;
    int16_t cell_top = 0;
    int16_t cell_bottom = 0;
    // Running bottom in content pixels (32-bit: a list may be taller than 32,767 pixels).
    int32_t bottom = 0;
    std::vector<int16_t> x_start, x_start_scrolled, x_end, x_end_scrolled, weights;
    int16_t extra_width = 0;
    int16_t drawn_rect[4] = {-1, -1, -1, -1};
};

class WM_GRID : public WM_SCREEN_OBJECT {
public:
    static constexpr int32_t MAX_ROWS = 1024;

    WM_GRID(const WM_STYLE_SET& cell_style, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t columns,
            const int16_t* weights, int32_t rows_per_page, const WM_STYLE_SET& scrollbar_style);
    WM_GRID(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t row_pitch, int32_t columns,
            const int16_t* weights, const WM_STYLE_SET& cell_style, const WM_STYLE_SET& scrollbar_style,
            WM_CALLBACK callback, intptr_t user_data);
    ~WM_GRID() override;

    int32_t monitor() override;
    int32_t animate(bool top_level = false) override;
    WM_SCREEN_OBJECT* object_at(int32_t px, int32_t py) override;
    void move_to(int32_t nx, int32_t ny) override;
    void resize(int32_t nw, int32_t nh, bool children = false) override;
    void set_layer(int16_t new_layer) override;
    void remove_child(WM_SCREEN_OBJECT* object, bool destroy, bool relative = false) override;
    bool can_take_focus() override { return false; }
    void redraw() override;
    void draw() override;

    // --- Layout ---------------------------------------------------------------
    void set_row_layout(int32_t columns, const int16_t* weights);
    // Lays out each row's columns again from the row's weights (after a caller changed them) and places the
    // cells in them.
    void relayout_rows();
    // The width of each column's cells in a row of the weights, with the scroll bar shown (the narrower of the
    // grid's two layouts).
    std::vector<int32_t> column_widths(const std::vector<int16_t>& weights) const;
    void set_row_height(int32_t pitch);
    void set_fixed_row_height(int32_t pitch);
    bool load_row_images(const WM_STYLE_SET& style, const char* base_name, const char* folder);
    static int32_t get_grid_row_height(const WM_STYLE_SET& style);

    // --- Cells ----------------------------------------------------------------
    // The widget when it was stored, else null (the caller keeps it).
    WM_SCREEN_OBJECT* set_cell(int32_t column, int32_t row, WM_SCREEN_OBJECT* widget);
    WM_SCREEN_OBJECT* get_cell(int32_t row, int32_t column) const;
    void detach_first_cell(int32_t row);
    WM_SCREEN_OBJECT* add_label_row(int32_t row, const char* text, const WM_STYLE_SET& style);
    void add_empty_row(int32_t row);
    WM_SCREEN_OBJECT* add_colour_button(int32_t column, int32_t row, const char* caption, uint32_t colour,
                                        uint32_t text_colour, WM_CALLBACK callback, intptr_t user_data,
                                        intptr_t value, uint8_t event_mask);
    WM_SCREEN_OBJECT* add_style_button(int32_t column, int32_t row, const WM_STYLE_SET& style,
                                       const char* caption, WM_CALLBACK callback, intptr_t user_data,
                                       intptr_t value, uint8_t event_mask);

    // --- Geometry -------------------------------------------------------------
    bool get_cell_position(int32_t column, int32_t row, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2);
    bool get_row_span(int32_t row, int32_t& top, int32_t& bottom) const;
    bool is_row_fully_visible(int32_t row) const;
    bool needs_scrolling() const;
    int32_t get_content_height() const;
    int32_t get_visible_height() const;

    // --- Scrolling ------------------------------------------------------------
    void set_scroll_value(int32_t value);
    void scroll_to_bottom() { set_scroll_value(0); }
    void scroll_to_row(int32_t row);
    // The row that stands first under the grid's first `fixed` rows (which do not scroll): the first one at or
    // past the scrolled offset; and back, the grid scrolled so that the row stands there.
    int32_t get_top_scrolled_row(int32_t fixed) const;
    void scroll_row_to_top(int32_t row, int32_t fixed);
    void update_visible_rows();
    static int32_t scroll_step(WM_SCROLLBAR* scrollbar, int32_t kind);
    int32_t step_pixels(int32_t kind) const;
    int32_t get_first_visible_row() const { return first_visible_row; }
    int32_t get_last_visible_row() const { return last_visible_row; }
    int32_t get_row_count() const { return static_cast<int32_t>(rows.size()); }
    WM_SCROLLBAR* get_scrollbar() const { return scrollbar; }

    // --- Rows -----------------------------------------------------------------
    void set_row_highlighted(int32_t row, bool on);
    void focus_row(int32_t row);
    bool find_focus_cell(bool visible_only, int32_t& column, int32_t& row) const;
    bool find_neighbour_cell(int32_t direction, int32_t row, int32_t column, bool must_accept_focus,
                             int32_t& found_column, int32_t& found_row) const;
    void remove_all_rows(bool keep_layout = true);
    void remove_rows_after_first(int32_t n);
    void reset_rows(int32_t first, int32_t last);
    const WM_GRID_ROW* get_row(int32_t row) const;
    // Each cell widget of the fully visible rows (the focus walk).
    void for_each_visible_cell(const std::function<void(WM_SCREEN_OBJECT*)>& visit);
    // Filler rows and the spare pixels the next draw gives the rows.
    void get_fillers(int32_t& fillers, int32_t& spare, int32_t& total) const;

    std::vector<WM_GRID_ROW*> rows;
    int16_t first_visible_row = 0;
    int16_t last_visible_row = -1;
    int32_t max_rows = MAX_ROWS;
    std::vector<int16_t> column_weights;
    int16_t column_count = 0;
    int16_t row_height = 0;
    int16_t rows_per_page = 0;
    // Whole rows a notch of the mouse wheel scrolls; 0: half a row.
    int16_t wheel_rows = 0;
    // The scrollbar's pixels per wheel notch.
    int16_t wheel_pixels() const;
    WM_STYLE_SET cell_style;
    WM_STYLE_SET scrollbar_style;
    uint16_t two_tone_value = 20;
    int16_t mouse_over_row = -1;
    WM_IMAGE_SET row_images[4];
    uint8_t keyboard_navigation = 0;
    PARAMETER scroll_position{0, 0, 0};
    WM_SCROLLBAR* scrollbar = nullptr;
    int32_t seen_scroll_value = -1;
    int32_t seen_scroll_maximum = -1;
    int32_t line_step = 0;
    int32_t page_step = 0;

private:
    void initialise(const WM_STYLE_SET& style, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                    int32_t columns, const int16_t* weights, const WM_STYLE_SET& bar_style);
    void layout_columns(WM_GRID_ROW& row) const;
    bool build_row(WM_GRID_ROW& row, int32_t columns, const std::vector<int16_t>& weights) const;
    void set_row_pitch(WM_GRID_ROW& row, int32_t pitch) const;
    void recompute_bottoms();
    void update_maximum();
    int32_t offset() const;
    int32_t scroll_shift() const;
    int32_t row_top_content(const WM_GRID_ROW& row) const;
    void recompute_last_visible();
    void update_scrollbar();
    void delete_scrollbar();
    void place_cells();
    int32_t extra_for(int32_t k, int32_t spare, int32_t total) const;
    void draw_background(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t corners, int32_t radius,
                         int32_t position, const WM_GRID_ROW* row, bool plain);
    bool focus_cell_was(int32_t& column, int32_t& row) const;
};

// The focus walk's view of a grid.
void wm_for_each_visible_grid_cell(WM_SCREEN_OBJECT* grid,
                                   const std::function<void(WM_SCREEN_OBJECT*)>& visit);
