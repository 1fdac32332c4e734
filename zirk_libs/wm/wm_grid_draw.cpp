// Grid drawing: the scrollbar's life, the backgrounds of the grid, its rows and cells, and the cells'
// placement.
#include <algorithm>

#include "wm_grid.h"
#include "wm_scrollbar.h"
#include "wm_shading.h"

namespace {

// Works on pixels already in the target, so it has to run after draw_background; called earlier,
// its effect would be painted over.
void darken(IMAGE& target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t percent) {
    wm_fill_area(target, x1, y1, x2, y2, WM_FILL_DARKEN, 0, 0, percent);
}

}  // namespace

// Brings the bar in line with the content and sets how far the first row stretches. The draw code
// reads the scrollbar pointer as the sign that the narrower column layout applies, so draw runs
// this before it measures or paints anything.
void WM_GRID::update_scrollbar() {
    const bool fix_top = (cell_style.extended_flags & SSEF_GRID_FIX_TOP_ROW) != 0;
    if (!needs_scrolling()) {
        delete_scrollbar();
        if (fix_top && !rows.empty()) rows[0]->extra_width = 0;
        return;
    }
    int32_t top = y + cell_style.border_top_gap;
    const bool no_bar = (cell_style.extended_flags & SSEF_GRID_NO_SCROLLBAR) != 0;
    // With a fixed top row and a shortened bar, the bar starts below that row. The row then takes
    // over the strip the bar leaves free beside it, which is the bar width plus one pixel.
    if (fix_top && !no_bar && (cell_style.extended_flags & SSEF_GRID_DONT_SHORTEN_SCROLLBAR) == 0) {
        rows[0]->extra_width = static_cast<int16_t>(cell_style.grid_scrollbar_width + 1);
        top += rows[0]->height + cell_style.y_spacing;
    } else if (!rows.empty()) {
        // Clears a stretch left from an earlier draw, since the bar now runs beside the first row
        // or is not there at all.
        rows[0]->extra_width = 0;
    }
    if (no_bar) {
        delete_scrollbar();
        return;
    }
    // Both ends are inclusive, so the bar covers its width plus one. With x 0, width 200, right
    // gap 2 and bar width 16 it runs from 181 to 197, which is 17 pixels.
    const int32_t left = x + width - cell_style.border_right_gap - cell_style.grid_scrollbar_width - 1;
    // An existing bar is only moved. Its height, slider length and wheel step are set at creation
    // below and this method does not touch them again.
    if (scrollbar != nullptr) {
        scrollbar->move_to(x + width - cell_style.grid_scrollbar_width - cell_style.border_right_gap - 1,
                           top);
        return;
    }
    // The bar has no parent and works on scroll_position through its address, so that field must
    // stay valid as long as the bar lives. Layer and visibility are passed on by hand below.
    scrollbar = new WM_SCROLLBAR(
        nullptr, scrollbar_style, left, top, x + width - cell_style.border_right_gap - 1,
        y + height - cell_style.border_bottom_gap - 1, &scroll_position, reinterpret_cast<intptr_t>(this));
    if (wheel_pixels() > 0) scrollbar->wheel_step = wheel_pixels();
    scrollbar->set_layer(layer);
    // Keeps the divisor below from being zero when the content has no height.
    const int32_t content = std::max(1, get_content_height());
    // The slider takes the share of the track that the visible part has of the content, but not
    // less than the style's slider width. A track of 300 with 200 of 600 pixels visible gives 100.
    // The product is formed in 64 bits because a long list's numbers could overflow 32.
    scrollbar->slider_length = static_cast<int16_t>(std::max<int64_t>(
        scrollbar_style.scrollbar_slider_width,
        static_cast<int64_t>(scrollbar->get_track_length()) * get_visible_height() / content));
    scrollbar->update_layout();
    if (visible != 0) scrollbar->show();
    scrollbar->step_callback = scroll_step;
}

// Walks the visible rows with the same start, extra pixels and spacing as draw, so that each
// widget lands on its row's background. A change to the vertical steps in one has to be made in
// the other. Rows outside the visible range are not touched and keep their old places.
void WM_GRID::place_cells() {
    int32_t fillers = 0, spare = 0, total = 0;
    get_fillers(fillers, spare, total);
    const bool scrolled = scrollbar != nullptr;
    const bool fix_top = (cell_style.extended_flags & SSEF_GRID_FIX_TOP_ROW) != 0;
    int32_t top = y + cell_style.border_top_gap + scroll_shift();
    auto place_row = [&](WM_GRID_ROW& row, int32_t row_top, int32_t extra) {
        for (int32_t c = 0; c < row.column_count; ++c) {
            WM_SCREEN_OBJECT* cell = row.cells[static_cast<size_t>(c)];
            if (cell == nullptr) continue;
            int32_t left =
                scrolled ? row.x_start_scrolled[static_cast<size_t>(c)] : row.x_start[static_cast<size_t>(c)];
            int32_t right =
                scrolled ? row.x_end_scrolled[static_cast<size_t>(c)] : row.x_end[static_cast<size_t>(c)];
            if (c == row.column_count - 1) right += row.extra_width;
            // Cell edges are inclusive, hence the plus one: left 10 and right 59 make 50 pixels.
            // The row's extra pixels go into the cell height.
            cell->resize(right - left + 1, row.cell_bottom - row.cell_top + extra + 1, true);
            cell->move_to(x + left, row_top + row.cell_top);
        }
    };
    int32_t k = 0;
    // k counts slots on screen from zero, which is what extra_for expects, while r is the row
    // index. In a grid with no visible rows the last index is -1 and the loop does not run.
    for (int32_t r = first_visible_row; r <= last_visible_row && r < get_row_count(); ++r, ++k) {
        WM_GRID_ROW& row = *rows[static_cast<size_t>(r)];
        const int32_t extra = extra_for(k, spare, total);
        // The first slot belongs to row 0 whatever the scroll position, and its place ignores the
        // scroll shift.
        if (fix_top && k == 0) {
            place_row(*rows[0], y + cell_style.border_top_gap, extra_for(0, spare, total));
            if (r != 0) {
                // The first visible row's own cells wait above the inner area, out of view.
                place_row(row, y + cell_style.border_top_gap - row.height - cell_style.y_spacing - 1, extra);
            }
        } else {
            place_row(row, top, extra);
        }
        top += row.height + extra + cell_style.y_spacing;
    }
}

// Paints one row or one cell. Row pictures, if the base picture exists, replace the colours
// entirely. Mouse-over goes before highlight in both cases, and a plain grid gets paint only for
// highlighted rows because draw has already filled its whole area.
void WM_GRID::draw_background(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t corners, int32_t radius,
                              int32_t position, const WM_GRID_ROW* row, bool plain) {
    IMAGE& target = wm_target();
    const bool over = position == mouse_over_row;
    const bool highlighted = row != nullptr && row->highlighted != 0;
    if (row_images[0].has_centre()) {
        WM_IMAGE_SET* picture = nullptr;
        if (over && row_images[1].has_centre()) {
            picture = &row_images[1];
        } else if (highlighted && row_images[2].has_centre()) {
            picture = &row_images[2];
        } else if (!plain && row_images[3].has_centre() && ((position - first_visible_row) & 1) != 0) {
            // Alternation counts from the first visible row, not from the start of the list: with
            // first visible row 5, row 5 gets the base picture and row 6 this one.
            picture = &row_images[3];
        } else if (!plain) {
            picture = &row_images[0];
        }
        // Drops a mouse-over picture chosen above when the row of a plain grid is not highlighted.
        if (plain && !highlighted) picture = nullptr;
        if (picture != nullptr) picture->draw(x1, y1, x2, y2, true, &target, IMAGE_COPY_BLEND);
        return;
    }
    uint32_t fill = WM_NO_COLOUR;
    if (over && wm_has_colour(cell_style.mouse_over_colour)) {
        fill = cell_style.mouse_over_colour;
    } else if (highlighted && wm_has_colour(cell_style.highlight_colour)) {
        fill = cell_style.highlight_colour;
    }
    if (plain) {
        if (!highlighted) return;
        if (!wm_has_colour(fill)) return;
    } else if (!wm_has_colour(fill)) {
        if ((cell_style.drawing_flags & SSF_DARKENED_BACKGROUND) != 0) {
            wm_fill_area(target, x1, y1, x2, y2, WM_FILL_DARKEN, 0, 0, 50, corners, radius);
            return;
        }
        fill = cell_style.bg_colour;
    }
    wm_fill_area(target, x1, y1, x2, y2, WM_FILL_SOLID, fill, 0, 0, corners, radius);
}

void WM_GRID::draw() {
    IMAGE& target = wm_target();
    const IMAGE_RECT saved = target.get_clip_rect();
    const int32_t corners = (cell_style.shading_flags >> 4) & 0xF;
    // A third of the shorter side, held between 2 and 20: a grid of 300 by 45 gets 15, one of 600
    // by 300 gets 20. Rows and cells use a fixed radius of 2.
    const int32_t grid_radius = std::clamp(std::min(width / 3, height / 3), 2, 20);
    update_scrollbar();
    int32_t fillers = 0, spare = 0, total = 0;
    get_fillers(fillers, spare, total);
    const bool lines = (cell_style.extended_flags & SSEF_GRID_TYPE_LINES) != 0;
    // Lines win when both type flags are set; with neither, the grid is plain.
    const bool cells = !lines && (cell_style.extended_flags & SSEF_GRID_TYPE_CELLS) != 0;
    const bool plain = !lines && !cells;
    const bool fix_top = (cell_style.extended_flags & SSEF_GRID_FIX_TOP_ROW) != 0;
    const bool only_used = (cell_style.extended_flags & SSEF_GRID_ONLY_DRAW_USED_LINES) != 0;
    const int32_t x2 = x + width - 1;
    const int32_t y2 = y + height - 1;
    if (plain) {
        if (row_images[0].has_centre()) {
            row_images[0].draw(x, y, x2, y2, true, &target, IMAGE_COPY_BLEND);
        } else if ((cell_style.drawing_flags & SSF_DARKENED_BACKGROUND) != 0) {
            wm_fill_area(target, x, y, x2, y2, WM_FILL_DARKEN, 0, 0, 50, corners, grid_radius);
        } else {
            const int32_t kind = (cell_style.drawing_flags & SSF_HFADING) != 0   ? WM_FILL_HORIZONTAL
                                 : (cell_style.drawing_flags & SSF_VFADING) != 0 ? WM_FILL_VERTICAL
                                                                                 : WM_FILL_SOLID;
            wm_fill_area(target, x, y, x2, y2, kind, cell_style.bg_colour, cell_style.fading_colour, 0,
                         corners, grid_radius);
        }
    }
    const int32_t inner_left = x + cell_style.border_left_gap;
    const int32_t inner_right = x2 - cell_style.border_right_gap;
    int32_t inner_top = y + cell_style.border_top_gap;
    const int32_t inner_bottom = y2 - cell_style.border_bottom_gap;
    // Scrolled rows are clipped to start below the fixed row, so they cannot paint over it.
    if (fix_top && !rows.empty()) inner_top += rows[0]->height + cell_style.y_spacing;
    const bool scrolled = scrollbar != nullptr;
    int32_t top = y + cell_style.border_top_gap + scroll_shift();
    // A local row with the grid's default columns stands in for the slots below the last real row.
    // It receives a pitch, so the spacing is added to the height.
    WM_GRID_ROW filler;
    build_row(filler, column_count, column_weights);
    set_row_pitch(filler, row_height + cell_style.y_spacing);
    // Runs over slots, not rows. With first visible row 3, a total of 8 and 9 rows in the list,
    // positions 3 to 10 are visited and 9 and 10 are fillers.
    const int32_t last = first_visible_row + total - 1;
    int32_t k = 0;
    for (int32_t p = first_visible_row; p <= last; ++p, ++k) {
        const bool real = p < get_row_count() && p <= last_visible_row;
        WM_GRID_ROW* row = real ? rows[static_cast<size_t>(p)] : &filler;
        const int32_t extra = extra_for(k, spare, total);
        // Fillers come after the real rows, so skipping them without advancing top displaces
        // nothing.
        if (!real && only_used) continue;
        if (real && only_used &&
            std::all_of(row->cells.begin(), row->cells.end(),
                        [](const WM_SCREEN_OBJECT* c) { return c == nullptr; }))
            continue;
        int32_t row_top = top;
        WM_GRID_ROW* shown = row;
        int32_t position = p;
        if (fix_top && k == 0 && !rows.empty()) {
            shown = rows[0];
            position = 0;
            row_top = y + cell_style.border_top_gap;
        } else {
            // Starts from the saved rectangle for each row. The fixed row skips this, as it lies
            // above the inner area and would be cut away.
            target.restore_clip_rect(saved);
            target.intersect_clip_rect(inner_left, inner_top, inner_right, inner_bottom);
        }
        const int32_t row_bottom = row_top + shown->height + extra - 1;
        if (lines || plain) {
            const int32_t left = inner_left;
            // Lines stop short of the bar, apart from the first row's stretch. A plain row runs to
            // the inner edge, and redraw paints the bar over it later.
            int32_t right = lines ? x + width - (scrolled ? cell_style.grid_scrollbar_width : 0) -
                                        cell_style.border_right_gap - 1 + shown->extra_width
                                  : inner_right;
            shown->drawn_rect[0] = static_cast<int16_t>(left);
            shown->drawn_rect[1] = static_cast<int16_t>(row_top);
            shown->drawn_rect[2] = static_cast<int16_t>(right);
            shown->drawn_rect[3] = static_cast<int16_t>(row_bottom);
            draw_background(left, row_top, right, row_bottom, corners, 2, position, shown, plain);
            // Darkens every second slot but leaves highlighted rows alone, so their colour stays
            // as set. With first visible row 4, rows 5 and 7 are darkened.
            if ((cell_style.extended_flags & SSEF_GRID_TWO_TONE) != 0 && shown->highlighted == 0 &&
                ((p - first_visible_row) & 1) != 0)
                darken(target, left, row_top, right, row_bottom, two_tone_value);
        } else {
            for (int32_t c = 0; c < shown->column_count; ++c) {
                int32_t left = x + (scrolled ? shown->x_start_scrolled[static_cast<size_t>(c)]
                                             : shown->x_start[static_cast<size_t>(c)]);
                int32_t right = x + (scrolled ? shown->x_end_scrolled[static_cast<size_t>(c)]
                                              : shown->x_end[static_cast<size_t>(c)]);
                if (c == shown->column_count - 1) right += shown->extra_width;
                shown->drawn_rect[0] = static_cast<int16_t>(left);
                shown->drawn_rect[1] = static_cast<int16_t>(row_top);
                shown->drawn_rect[2] = static_cast<int16_t>(right);
                shown->drawn_rect[3] = static_cast<int16_t>(row_bottom);
                draw_background(left, row_top, right, row_bottom, corners, 2, position, shown, false);
                if ((cell_style.extended_flags & SSEF_GRID_TWO_TONE) != 0 && shown->highlighted == 0 &&
                    ((p - first_visible_row) & 1) != 0)
                    darken(target, left, row_top, right, row_bottom, two_tone_value);
            }
        }
        // Advances by the row that owns the slot, even where row 0 was shown in its place, as
        // place_cells does.
        top += row->height + extra + cell_style.y_spacing;
    }
    target.restore_clip_rect(saved);
    // Only positions the widgets; redraw paints them after draw returns.
    place_cells();
    if (!row_images[0].has_centre() && (cell_style.drawing_flags & SSF_DRAW_BORDER) != 0) {
        // The outline colour is global, so it is put back after the border to keep other widgets
        // unaffected.
        const uint32_t saved_outline = wm_outline_colour;
        if ((cell_style.drawing_flags & SSF_USE_TEXT_COLOUR_FOR_OUTLINE) != 0)
            wm_outline_colour = cell_style.fg_colour;
        uint32_t flags = cell_style.shading_flags;
        // The indent flag alone decides bit 0x8000: a style value of 0x80F0 without the flag
        // becomes 0x00F0, and 0x00F0 with it becomes 0x80F0.
        flags = (cell_style.drawing_flags & SSF_INDENT_BORDER) != 0 ? (flags | 0x8000u) : (flags & 0x7FFFu);
        wm_draw_shading(this, x, y, x2, y2, flags, cell_style.bg_colour, cell_style.shading_type,
                        grid_radius);
        wm_outline_colour = saved_outline;
    }
}

// Paints from back to front: backgrounds, cells, scrollbar, then children. Cells, bar and children
// are asked to redraw even when the grid's own background is skipped; the cells then stand where
// the last placement left them.
void WM_GRID::redraw() {
    if (wm_redraw_index < 0 || visible == 0) return;
    IMAGE& target = wm_target();
    if (wm_intersects_redraw_rect(this)) {
        const IMAGE_RECT clip = target.get_clip_rect();
        draw();
        target.restore_clip_rect(clip);
        drawn = 1;
        needs_redraw = 0;
    }
    const bool fix_top = (cell_style.extended_flags & SSEF_GRID_FIX_TOP_ROW) != 0;
    const IMAGE_RECT saved = target.get_clip_rect();
    // Row 0 goes first, while the clip rectangle is still wide, because the narrowed one below
    // excludes it.
    if (fix_top && !rows.empty()) {
        for (WM_SCREEN_OBJECT* cell : rows[0]->cells) {
            if (cell != nullptr) cell->redraw();
        }
    }
    int32_t inner_top = y + cell_style.border_top_gap;
    if (fix_top && !rows.empty()) inner_top += rows[0]->height + cell_style.y_spacing;
    target.intersect_clip_rect(x + cell_style.border_left_gap, inner_top,
                               x + width - cell_style.border_right_gap - 1,
                               y + height - cell_style.border_bottom_gap - 1);
    for (int32_t r = first_visible_row; r <= last_visible_row && r < get_row_count(); ++r) {
        if (fix_top && r == 0) continue;
        for (WM_SCREEN_OBJECT* cell : rows[static_cast<size_t>(r)]->cells) {
            if (cell != nullptr) cell->redraw();
        }
    }
    // Needed before the bar is drawn, since an unshortened bar starts beside the fixed row, above
    // the narrowed area.
    target.restore_clip_rect(saved);
    if (scrollbar != nullptr) scrollbar->redraw();
    for (WM_SCREEN_OBJECT* child : get_children()) child->redraw();
}
