// The settings grids of the new game page and its league editor: a heading is a row of one column, a
// setting a row of its caption and its control; rows of other shapes take their own columns and weights.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/grid_rows.h"
#include "pages/new_game/league_editor.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_text_edit.h"

namespace new_game_widgets {

// The grids' row pitch: the skin's "PROFILE_PANEL_ROW_HEIGHT" (20 in a skin without it).
inline int32_t row_pitch() {
    const int32_t pitch = get_skin_constant("PROFILE_PANEL_ROW_HEIGHT");
    return pitch > 0 ? pitch : 20;
}
// The visible rows of a grid of that height: at least one.
inline int32_t rows_in(int32_t height) {
    const int32_t rows = height / row_pitch();
    return rows > 0 ? rows : 1;
}

// Fills a grid row after row.
class GRID_ROWS {
public:
    explicit GRID_ROWS(WM_GRID* target) : grid(target) {}

    void heading(const char* text) {
        layout(1, nullptr);
        grid->add_label_row(row++, text, get_style_set("GRID_TITLE_LEFT"));
    }
    void note(const char* text) {
        layout(1, nullptr);
        grid->add_label_row(row++, text, get_style_set("GRID_ENTRY_LEFT"));
    }
    // A note broken into lines of the grid's width, its row as tall as they are: never cut.
    void wrapped_note(const char* text) {
        append_wrapped_text_row(*grid, text != nullptr ? text : "");
        row = grid->get_row_count();
    }
    // A caption and its control in a row of 2 columns (the control may be null: the caption alone).
    void setting(const char* caption, WM_SCREEN_OBJECT* control) {
        static const int16_t equal[2] = {1, 1};
        cells({label(caption), control}, equal);
    }
    // A control alone in a row of one column.
    void alone(WM_SCREEN_OBJECT* control) { cells({control}, nullptr); }
    // Cells in a row of their own columns (null cells stay empty).
    void cells(const std::vector<WM_SCREEN_OBJECT*>& widgets, const int16_t* weights) {
        layout(static_cast<int32_t>(widgets.size()), weights);
        bool any = false;
        for (size_t column = 0; column < widgets.size(); ++column) {
            if (widgets[column] == nullptr) continue;
            if (grid->set_cell(static_cast<int32_t>(column), row, widgets[column]) == nullptr) {
                delete widgets[column];
            } else {
                any = true;
            }
        }
        if (!any) grid->add_empty_row(row);
        ++row;
    }
    static WM_SCRIPT* label(const char* text, const char* style = "GRID_ENTRY_LEFT") {
        return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text != nullptr ? text : "");
    }

    WM_GRID* grid = nullptr;
    int32_t row = 0;

private:
    void layout(int32_t columns, const int16_t* weights) { grid->set_row_layout(columns, weights); }
};

inline WM_LIST_BOX* list_box(WM_CALLBACK callback, intptr_t user_data, int32_t code, int32_t width,
                             bool with_icons = false) {
    const char* item = with_icons ? "DIALOG_LIST_BOX_ITEM_WITH_ICON" : "DIALOG_LIST_BOX_ITEM";
    const char* readout = with_icons ? "DIALOG_LIST_BOX_READOUT_WITH_ICON" : "DIALOG_LIST_BOX_READOUT";
    const char* alternate = with_icons ? "DIALOG_LIST_BOX_ITEM_ALTERNATE_WITH_ICON" : "DIALOG_LIST_BOX_ITEM_ALTERNATE";
    const int32_t height = row_pitch() - 2;
    return new WM_LIST_BOX(get_style_set(item), get_style_set("DIALOG_LIST_BOX_POPUP"), get_style_set(readout),
                           &get_style_set(alternate), 0, 0, width > 10 ? width - 1 : 9, height > 10 ? height - 1 : 9,
                           callback, user_data, code);
}

inline void fill_list(WM_LIST_BOX& list, const std::vector<SETTING_CHOICE>& choices, int32_t selected) {
    for (const SETTING_CHOICE& choice : choices) list.add_item(choice.text.c_str(), choice.value, false);
    list.select_value(selected, true);
}

inline WM_CHECK_BOX* check_box(WM_CALLBACK callback, intptr_t user_data, int32_t code, const char* text,
                               bool checked) {
    auto* box = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), user_data, callback, 0, 0, text, code);
    box->set_checked(checked);
    return box;
}

// A one-line field that reports every change (at most 50 characters).
inline WM_TEXT_EDIT* text_field(WM_CALLBACK callback, intptr_t user_data, int32_t code, const char* text,
                                int32_t width) {
    auto* field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), user_data, callback, 0, 0,
                                   width > 10 ? width : 10, 50, text != nullptr ? text : "", code);
    field->notify_changes = 1;
    return field;
}

}  // namespace new_game_widgets
