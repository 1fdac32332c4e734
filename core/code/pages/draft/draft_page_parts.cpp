// The helpers the draft pages' tabs share.
#include "pages/draft/draft_page_parts.h"

#include <algorithm>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/page_base.h"
#include "framework/person_picture.h"
#include "framework/panel_frame.h"
#include "framework/table.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "zirk/text_draw.h"
#include "mytools/enum_position_texts.h"
#include "pages/lists/logo_pictures.h"
#include "pages/lists/player_list_panel.h"
#include "pages/lists/small_player_list.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"

// Null until a game database is loaded, and also whenever that database has no current manager, so
// callers test the result before using it. The pointer is the database's own, not a copy.
HUMAN_MANAGER* draft_manager() {
    return gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
}

// A zero or negative skin constant gives 18, so the result can be used as a grid row height
// without a check.
int32_t profile_row_height() {
    const int32_t height = get_skin_constant("PROFILE_PANEL_ROW_HEIGHT");
    return height > 0 ? height : 18;
}

WM_SCRIPT* draft_label(const char* style, const std::string& text) {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, text.c_str());
}

// The value may be null, in which case its cell stays empty beside the label. No width is measured
// here, so nothing wraps and the grid's current layout and row height are used.
void draft_info_row(WM_GRID& grid, int32_t row, const char* label, WM_SCREEN_OBJECT* value) {
    put_cell(grid, 0, row, draft_label("VERDANA_BLACK_BOLD", label));
    put_cell(grid, 1, row, value);
}

// Both texts are measured first, then the row's layout and height are set, the two cells are
// filled, and layout and height are put back. With w 317 and weights 2:3, full is 300, the label
// has 120 and the value 180, and a value text wider than 172 counts as long. A null value is never
// long, which guards the dereferences below.
void draft_info_row(WM_GRID& grid, int32_t w, int32_t row, const char* label, WM_SCRIPT* value, int16_t label_weight,
                    int16_t value_weight) {
    WM_SCRIPT* name = draft_label("VERDANA_BLACK_BOLD", label);
    const int32_t full = std::max(3, w - 17);
    const int32_t sum = std::max(1, label_weight + value_weight);
    // The column less the cell's gaps, against the text's width in the label's font.
    const auto wider = [](const WM_SCRIPT& text, int32_t column) {
        return get_text_width(wm_target(), false, text.font_id, text.font_x_sz, text.font_y_sz, text.get_text()) >
               column - 8;
    };
    // A figure (a value of one word, as "$-43,230,255") is never broken: wider than its column, it takes the
    // room it needs from the label's. A longer text breaks into two lines.
    int32_t label_room = full * label_weight / sum;
    const bool long_value = value != nullptr && wider(*value, full * value_weight / sum);
    // A single space anywhere in the text makes it a wrapping text instead of a figure.
    const bool figure = long_value && std::string(value->get_text()).find(' ') == std::string::npos;
    if (long_value && !figure) value->label_flags |= WM_LABEL_WRAP;
    if (figure) {
        const int32_t need = get_text_width(wm_target(), false, value->font_id, value->font_x_sz, value->font_y_sz,
                                            value->get_text()) + 12;
        // The negative entry carries the figure's width in pixels and the label's column takes
        // what remains, at least 20. For a text 200 wide in a full width of 300, need is 212 and
        // the label keeps 88, so a label that fitted its weighted 120 may now have to wrap.
        const int16_t fitted[2] = {1, static_cast<int16_t>(-std::min(need, full - 20))};
        grid.set_row_layout(2, fitted);
        label_room = full - need;
    }
    const bool long_label = wider(*name, label_room);
    const int32_t pitch = grid.row_height + grid.cell_style.y_spacing;
    if (long_label) name->label_flags |= WM_LABEL_WRAP;
    if (long_label || (long_value && !figure)) {
        // Two lines of the taller font within the label's and the cell's gaps.
        const int32_t cell_gaps = std::max<int32_t>(grid.cell_style.cell_top_gap, 0) +
                                  std::max<int32_t>(grid.cell_style.cell_bottom_gap, 0);
        // The floor for the tall row: a pitch of 18 gives 40. The loop raises it if either text's
        // font, with its own gaps and the cell's, needs more.
        int32_t two_lines = 2 * pitch + 4;
        for (const WM_SCRIPT* text : {static_cast<const WM_SCRIPT*>(name), static_cast<const WM_SCRIPT*>(value)}) {
            if (text == nullptr) continue;
            const int32_t line = get_text_line_height(wm_target(), text->font_id, text->font_x_sz, text->font_y_sz);
            two_lines = std::max(two_lines, 2 * line + text->gap_top + text->gap_bottom + cell_gaps +
                                                grid.cell_style.y_spacing);
        }
        // Set before the cells are filled, so that this row gets the height.
        grid.set_row_height(two_lines);
    }
    put_cell(grid, 0, row, name);
    put_cell(grid, 1, row, value);
    // Rows added later would otherwise inherit the tall height.
    grid.set_row_height(pitch);
    // Only a figure changed the layout, so only then are the caller's weights put back for the
    // next row.
    if (figure) {
        const int16_t weights[2] = {label_weight, value_weight};
        grid.set_row_layout(2, weights);
    }
}

// Ownership passes in with the call: a refused widget is deleted here, so callers must not touch
// it afterwards unless they know the cell exists. A null widget leaves the cell as it was.
void put_cell(WM_GRID& grid, int32_t column, int32_t row, WM_SCREEN_OBJECT* widget) {
    if (widget != nullptr && grid.set_cell(column, row, widget) == nullptr) delete widget;
}

// The button carries the team's id, not the object, and reports to the global call-back instead of
// the page's.
WM_BUTTON* team_link_button(const char* style, const TEAM& team, const std::string& caption) {
    return new WM_BUTTON(get_style_set(style), GLOBAL_OPEN_TEAM, global_handle_callback, 0, 0, 9, 9, caption.c_str(),
                         nullptr, team.team_id, WM_BUTTON_CLICK);
}

WM_BUTTON* player_link_button(const char* style, int32_t player_id, const std::string& caption) {
    return new WM_BUTTON(get_style_set(style), GLOBAL_OPEN_PLAYER, global_handle_callback, 0, 0, 9, 9, caption.c_str(),
                         nullptr, player_id, WM_BUTTON_CLICK);
}

WM_GRID* draft_framed_grid(WM_SCREEN_OBJECT* frame, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t row_pitch,
                           int32_t columns, const int16_t* weights, const WM_STYLE_SET& cell_style,
                           const WM_STYLE_SET& scrollbar_style) {
    WM_GRID* grid = add_framed_grid(frame, x1, y1, x2, y2, row_pitch, columns, weights, cell_style, scrollbar_style);
    frame->add_child(grid, true);
    return grid;
}

// Without to_page no call-back is attached, though user_data and value are still stored with the
// box.
WM_LIST_BOX* draft_list_box(int32_t width, int32_t height, intptr_t user_data, intptr_t value, bool to_page) {
    return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                           get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0,
                           0, width, height, to_page ? page_handle_callback : nullptr, user_data, value);
}

std::string team_title(const TEAM& team) {
    return std::string(team.name.c_str()) + " " + team.nickname.c_str();
}

// An id of 0 marks an empty slot.
bool has_any_affiliate(const TEAM& team) {
    for (int32_t id : team.affiliates)
        if (id != 0) return true;
    return false;
}

// One state for the whole run, built on the first call, so what it holds outlasts any single page
// and every caller sees the same object.
SMALL_LIST_STATE& draft_list_state() {
    static SMALL_LIST_STATE state;
    return state;
}

// The role counts only for position 1 and only from 11 to 13: position 1 with role 12 gives code
// 12, with role 0 it stays 1, and position 6 with role 12 stays 6. Codes outside 1 to 13 read "-".
std::string draft_position_name(int32_t position, int32_t role) {
    const int32_t code = position == 1 && role >= 11 && role <= 13 ? role : position;
    if (code == 10) return "DH";
    if (code < 1 || code > 13) return "-";
    return get_position_string(code, true, false).c_str();
}

std::string draft_position_code(int32_t code) {
    if (code < 1 || code > 13) return "-";
    return get_position_string(code, false, false).c_str();
}

namespace {

int32_t grid_pitch(const WM_GRID& grid) { return std::max(1, grid.row_height + grid.cell_style.y_spacing); }

// The picture's top in the grid: a little below the top of its first row.
int32_t picture_top(const WM_GRID& grid) { return BOX_PICTURE_FIRST_ROW * grid_pitch(grid) + 2; }

}  // namespace

// The grid is read only for its row pitch, so it must be the one the profile's rows go into. With
// w 300 and a pitch of 18 the picture starts at x + 231 and y + 62, its right edge level with the
// grid's.
void add_person_picture(WM_SCREEN_OBJECT& parent, const PERSON& person, const WM_GRID& grid, int32_t x, int32_t y,
                        int32_t w) {
    // In the parent's coordinates, as the box's grid stands at (x + 8, y + 24).
    parent.add_child(make_person_picture(&person, x + w - 9 - BOX_PICTURE_WIDTH, y + 24 + picture_top(grid),
                                         BOX_PICTURE_WIDTH, BOX_PICTURE_HEIGHT),
                     true);
}

void profile_row_layout(WM_GRID& grid, int32_t w, int32_t row, int16_t label_weight, int16_t value_weight) {
    const int32_t full = std::max(3, w - 17);
    const int32_t sum = std::max(1, label_weight + value_weight);
    const int32_t label = std::max(1, full * label_weight / sum);
    const int32_t pitch = grid_pitch(grid);
    // With a pitch of 18 the picture spans 38 to 128 in the grid, so rows 2 to 7 (7 * 18 = 126)
    // give up its column and row 8, at 144, has the full width again.
    const bool beside = row >= BOX_PICTURE_FIRST_ROW && row * pitch < picture_top(grid) + BOX_PICTURE_HEIGHT;
    if (!beside) {
        const int16_t weights[2] = {static_cast<int16_t>(label), static_cast<int16_t>(std::max(1, full - label))};
        grid.set_row_layout(2, weights);
        return;
    }
    const int32_t picture = BOX_PICTURE_WIDTH + 4;
    // With w 300 and weights 2:3 the columns are 113, 106 and 64, against 113 and 170 in a row
    // clear of the picture. The label's width is the same in both, which keeps the values aligned.
    const int16_t weights[3] = {static_cast<int16_t>(label), static_cast<int16_t>(std::max(1, full - label - picture)),
                                static_cast<int16_t>(picture)};
    grid.set_row_layout(3, weights);
}

// The layout must be set before the cells are filled. The row counter moves on by one, so
// successive calls stack the rows.
void profile_row(WM_GRID& grid, int32_t w, int32_t& row, const char* label, WM_SCREEN_OBJECT* value,
                 int16_t label_weight, int16_t value_weight) {
    profile_row_layout(grid, w, row, label_weight, value_weight);
    draft_info_row(grid, row++, label, value);
}

// In a box of 300 by 200 the logo starts 75 in and 25 down; a box smaller than 150 is overhung on
// both sides. Children are added in drawing order, logo then veil, so call this before adding the
// box's rows. Without a logo picture no veil is added either.
void add_team_logo(WM_SCREEN_OBJECT& parent, const TEAM& team, int32_t x, int32_t y, int32_t w, int32_t h) {
    constexpr int32_t SIZE = 150;
    const int32_t left = x + (w - SIZE) / 2;
    const int32_t top = y + (h - SIZE) / 2;
    WM_IMAGE* logo = make_team_logo_picture(team, left, top, SIZE, SIZE);
    if (logo == nullptr) return;
    parent.add_child(logo, true);
    // A veil of the box's white over it, as over the schedule's logos, so that the rows drawn over it read.
    auto* veil = new WM_SCRIPT(get_style_set("WHITE_TRANSPARENT_BACKGROUND"), left, top, left + SIZE - 1, top + SIZE - 1, "");
    veil->set_background_colour(0xB8FFFFFFu);
    parent.add_child(veil, true);
}

// An id that finds no nation and a missing database both end in "Unknown".
WM_SCRIPT* nationality_label(int32_t nation_id) {
    const NATION* nation = gs_game_database != nullptr ? gs_game_database->find_nation(nation_id) : nullptr;
    if (nation == nullptr) return draft_label("VERDANA_BLUE_BOLD", "Unknown");
    WM_SCRIPT* label = draft_label("VERDANA_BLUE_BOLD_WITH_ICON", nation->name.c_str());
    // A flag without pixels is not set; the name is still shown.
    if (nation->flag.has_pixels()) label->set_image(nation->flag);
    return label;
}
