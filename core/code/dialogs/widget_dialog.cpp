// The live game screen's widget layout dialog.
#include "dialogs/widget_dialog.h"

#include <cctype>
#include <string>

#include "browser/help_engine.h"
#include "framework/local_user.h"
#include "mytools/number_helpers.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// Edits the local user's widget layout in a grid with one row per widget, giving its size or
// visibility and its position. Controls report to handle_callback, which picks out the list value
// or the typed text and passes it to handle_code. Changes are written into the user's layout at
// once, so OK has nothing left to store and just refreshes the areas. Where a change affects what
// the grid itself must show, rebuild_request is raised and monitor calls setup again.
constexpr int32_t WIDGET_DIALOG_WIDTH = 600;
constexpr int32_t WIDGET_DIALOG_HEIGHT = 360;

struct MODE_CHOICE {
    const char* caption;
    int16_t value;
};

// One widget's label and the modes offered for it. The value of a mode is what gets stored in
// widget_states, not its place in the list.
struct WIDGET_ROW {
    const char* label;
    std::vector<MODE_CHOICE> modes;
};

// The order of the rows is a rule: row n describes widget_states[n] and widget_positions[n], so
// moving a row would attach its label to another widget's data. There must be at least WIDGETS
// rows, because setup indexes them without a check. The first two widgets have no "Hide" choice.
const std::vector<WIDGET_ROW>& widget_rows() {
    static const std::vector<MODE_CHOICE> shown = {{"Hide", -1}, {"Normal", 0}};
    static const std::vector<MODE_CHOICE> expanding = {{"Hide", -1}, {"Normal", 0}, {"Expanded", 1}};
    static const std::vector<WIDGET_ROW> rows = {
        {"Field", {{"Fullscreen", 0}, {"640 * 480", 1}, {"800 * 600", 2}, {"1024 * 768", 3}, {"1280 * 960", 4}}},
        {"Controls / PbP", {{"Normal", 0}, {"Big", 1}, {"Very big", 2}}},
        {"Scoreboard", shown},
        {"Lineup Offense", shown},
        {"Lineup Defense", shown},
        {"Pitcher Info", expanding},
        {"Batter Info", expanding},
        {"Quickbox Visitor", shown},
        {"Quickbox Home", shown},
        {"Team Infos", expanding},
        {"Pitch Locations", shown},
        {"Out of Town Scores", shown},
    };
    return rows;
}

// Rounds to a multiple of ten. Dividing by 10.0 keeps the fraction for the rounding: 127 becomes
// 12.7, then 13, then 130, and 124 becomes 120.
int16_t rounded(int16_t value) { return static_cast<int16_t>(10 * round_to_int(value / 10.0)); }

}  // namespace

WIDGET_DIALOG::WIDGET_DIALOG() : DIALOG_BASE(WIDGET_DIALOG_WIDTH, WIDGET_DIALOG_HEIGHT, "Configure Widgets") {
    if (content_area != nullptr) {
        const int32_t w = content_area->width;
        const int32_t h = std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT"), 20);
        // The buttons start 8 + h above the content's lower edge, and setup ends the grid 12 + h
        // above it, which leaves a gap of 4 between them. Changing one figure means changing the
        // other.
        const int32_t y = content_area->height - h - 8;
        const WM_STYLE_SET& style = get_style_set("DIALOG_BUTTON_NORMAL");
        const auto button = [&](int32_t x1, int32_t x2, const char* text, int32_t code) {
            auto* made = new WM_BUTTON(style, reinterpret_cast<intptr_t>(this), handle_callback, x1, y, x2, y + h - 1,
                                       text, nullptr, code, WM_BUTTON_CLICK);
            add_child(made, true);
            return made;
        };
        // With a content width of 580, w / 4 is 145, and the buttons span 0 to 145, 149 to 330 and
        // 434 to 579. The middle one gets extra width for its longer caption.
        reset_button = button(0, w / 4, "Reset", ID_RESET);
        round_button = button(w / 4 + 4, 2 * (w / 4) + 40, "Round Coordinates", ID_ROUND);
        ok_button = button(w - w / 4 - 1, w - 1, "OK", ID_OK);
    }
    if (!setup()) error_msgbox("WIDGET_DIALOG::WIDGET_DIALOG - unable to setup");
}

// Reads a coordinate without ever refusing it outright: "-12px" gives -12 and "abc" gives 0, but a
// number beyond the limit returns old_value, so the stored position stays as it was.
int16_t WIDGET_DIALOG::typed_position(const char* text, int16_t old_value) {
    // The leading whole number, a sign allowed (a widget may stand partly off the screen); an empty field or
    // one without leading digits is 0.
    int32_t value = 0;
    if (text == nullptr) return 0;
    const char* c = text;
    while (std::isspace(static_cast<unsigned char>(*c)) != 0) ++c;
    const bool negative = *c == '-';
    if (*c == '-' || *c == '+') ++c;
    for (; std::isdigit(static_cast<unsigned char>(*c)); ++c) {
        value = value * 10 + (*c - '0');
        // Tested after each digit and before the sign is applied, so the limit is the same in both
        // directions and a long number is dropped as soon as it passes it.
        if (value > MAX_POSITION) return old_value;
    }
    return static_cast<int16_t>(negative ? -value : value);
}

// Builds the whole grid from the user's current layout, so calling it again is how outside changes
// such as Reset reach the controls. It needs a content area and returns false without one.
bool WIDGET_DIALOG::setup() {
    if (content_area == nullptr) return false;
    if (grid != nullptr) {
        remove_child(grid, true, true);
        grid = nullptr;
    }
    const int32_t h = std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT"), 20);
    const int32_t bottom = content_area->height - h - 12;
    const int16_t weights[5] = {3, 2, 1, 1, 2};
    // The lower bound keeps the grid at least one row high when the content area is very small.
    grid = new WM_GRID(0, 4, content_area->width - 1, std::max(bottom, 4 + h), h, 5, weights,
                       get_style_set("DIALOG_LIST_GRID"), get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    grid->max_rows = -1;
    const WM_STYLE_SET& header = get_style_set("DIALOG_LABEL");
    const char* headers[5] = {"Widget", "Size", "X", "Y", ""};
    for (int32_t column = 0; column < 5; ++column)
        grid->set_cell(column, 0, new WM_SCRIPT(header, 0, 0, -1, -1, headers[column]));
    LOCAL_USER& user = local_user();
    const auto list_box = [&](int32_t column, int32_t row, int32_t code) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_cell_position(column, row, x1, y1, x2, y2);
        return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                               get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                               x1, y1, std::max(x1, x2), std::max(y1, y2), handle_callback,
                               reinterpret_cast<intptr_t>(this), code);
    };
    const auto field = [&](int32_t column, int32_t row, int32_t code, int16_t value) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_cell_position(column, row, x1, y1, x2, y2);
        auto* edit = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), reinterpret_cast<intptr_t>(this),
                                      handle_callback, x1, y1, std::max(x2 - x1 + 1, 1), 5,
                                      std::to_string(value).c_str(), code);
        edit->notify_changes = 1;
        return edit;
    };
    // Entries count from 1 because row 0 holds the headers. Each control's code is its base plus
    // the entry: the X field of "Scoreboard", entry 3, sends ID_X + 3, which handle_code turns
    // back into widget_positions[2].
    for (int32_t entry = 1; entry <= WIDGETS; ++entry) {
        const WIDGET_ROW& row = widget_rows()[static_cast<size_t>(entry - 1)];
        const size_t index = static_cast<size_t>(entry - 1);
        grid->set_cell(0, entry, new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, 0, -1, -1, row.label));
        WM_LIST_BOX* modes = list_box(1, entry, ID_MODE + entry);
        for (const MODE_CHOICE& mode : row.modes) modes->add_item(mode.caption, mode.value, false);
        modes->select_value(user.widget_states[index], true);
        grid->set_cell(1, entry, modes);
        grid->set_cell(2, entry, field(2, entry, ID_X + entry, user.widget_positions[index].x));
        grid->set_cell(3, entry, field(3, entry, ID_Y + entry, user.widget_positions[index].y));
        // Alignment is offered only while the field widget is set to "Fullscreen", value 0; for
        // the fixed sizes the fifth column stays empty.
        if (entry == 1 && user.widget_states[index] == 0) {
            WM_LIST_BOX* alignment = list_box(4, entry, ID_ALIGNMENT);
            alignment->add_item("Align left", 0, false);
            alignment->add_item("Align center", 1, false);
            alignment->add_item("Align right", 2, false);
            alignment->select_value(user.widget_alignment, true);
            grid->set_cell(4, entry, alignment);
        }
    }
    add_child(grid, true);
    return true;
}

int32_t WIDGET_DIALOG::handle_code(int32_t code, intptr_t value, const char* text) {
    LOCAL_USER& user = local_user();
    switch (code) {
    case ID_OK: wm_refresh_all_areas(); return 4;
    case ID_RESET: {
        user.reset_widget_layout();
        // The layout has changed beneath the controls, which show the old values until the grid is
        // rebuilt.
        rebuild_request = true;
        return 0;
    }
    case ID_ROUND:
        // The loop takes references, so the rounding changes the user's stored positions
        // themselves.
        for (WIDGET_POSITION& position : user.widget_positions) {
            position.x = rounded(position.x);
            position.y = rounded(position.y);
        }
        rebuild_request = true;
        return 0;
    case ID_ALIGNMENT: user.widget_alignment = static_cast<int16_t>(value); return 0;
    default: break;
    }
    // The lower comparisons are strict because entries start at 1; the base code itself belongs to
    // no widget.
    if (code > ID_X && code <= ID_X + WIDGETS) {
        int16_t& x = user.widget_positions[code - ID_X - 1].x;
        x = typed_position(text, x);
    } else if (code > ID_Y && code <= ID_Y + WIDGETS) {
        int16_t& y = user.widget_positions[code - ID_Y - 1].y;
        y = typed_position(text, y);
    } else if (code > ID_MODE && code <= ID_MODE + WIDGETS) {
        user.widget_states[code - ID_MODE - 1] = static_cast<int16_t>(value);
        // Only the field widget's mode decides whether the alignment list exists, so the other
        // modes need no rebuild.
        if (code == ID_MODE + 1) rebuild_request = true;
    }
    return 0;
}

int32_t WIDGET_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<WIDGET_DIALOG*>(dialog);
    if (widget == nullptr) {
        error_msgbox("WIDGET_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (self == nullptr) {
        error_msgbox("WIDGET_DIALOG::handle_callback - invalid dialog");
        return 0;
    }
    // A button leaves value at 0 and text null, and its codes use neither of them.
    intptr_t value = 0;
    const char* text = nullptr;
    if (auto* list = dynamic_cast<WM_LIST_BOX*>(widget)) value = list->selected_value;
    if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(widget)) text = edit->get_text();
    return self->handle_code(static_cast<int32_t>(code), value, text);
}

int32_t WIDGET_DIALOG::monitor() {
    // The rebuild waits until here because setup removes the grid, and with it the control whose
    // callback raised the request.
    if (rebuild_request) {
        rebuild_request = false;
        setup();
    }
    if (input_state.last_key == VK_F1) {
        // Clearing the key keeps the same F1 press from opening the help again on the next pass.
        input_state.last_key = -1;
        open_help_for(nullptr, 1034);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

WIDGET_DIALOG* open_widget_dialog() {
    auto* dialog = new WIDGET_DIALOG();
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->add_top_level_object(dialog, false);
    dialog->show();
    return dialog;
}
