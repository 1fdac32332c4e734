// The world template dialog.
#include "dialogs/template_dialog.h"

#include <algorithm>

#include "browser/help_engine.h"
#include "database/database.h"
#include "framework/placeholder_page.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

// Lists the .wtp files of the world_templates folder as buttons in a grid and loads the chosen one
// into one of two databases. The constructor places the buttons, fills the list and has setup
// build the grid; clicks then come through handle_callback into handle_code. Selecting a template
// only records its index and raises rebuild_request, which monitor answers with a new grid. A
// successful load raises the global flag below for code outside the dialog.
uint8_t world_template_loaded = 0;

namespace {

constexpr int32_t TEMPLATE_DIALOG_WIDTH = 500;
constexpr int32_t TEMPLATE_DIALOG_HEIGHT = 300;

LOAD_TEMPLATE_DIALOG* open_template_dialog = nullptr;
// Remembered when the dialog is opened, so that the box for a failed load appears in the same
// screen area.
int32_t template_area = WM_AREA_UPPER;

// The name needs more than four characters, so a bare ".wtp" is refused. The match is
// case-sensitive: "east.wtp" passes because its last four characters, from position 4, are
// compared, while "EAST.WTP" does not.
bool ends_in_wtp(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, ".wtp") == 0; }

}  // namespace

LOAD_TEMPLATE_DIALOG::LOAD_TEMPLATE_DIALOG(bool current)
    : DIALOG_BASE(TEMPLATE_DIALOG_WIDTH, TEMPLATE_DIALOG_HEIGHT, "Load a World Template"), to_current(current ? 1 : 0) {
    open_template_dialog = this;
    const WM_STYLE_SET& style = get_style_set("DIALOG_BUTTON_NORMAL");
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    cancel_button = new WM_BUTTON(style, self, handle_callback, 0, 0, -1, -1, "Cancel", nullptr, ID_CANCEL, WM_BUTTON_CLICK);
    load_button =
        new WM_BUTTON(style, self, handle_callback, 0, 0, -1, -1, "Load Template", nullptr, ID_LOAD, WM_BUTTON_CLICK);
    // The buttons are laid out from the right edge, Cancel first, because Load's place is derived
    // from it: with a content width of 480 and both buttons 100 wide, Cancel starts at 380 and
    // Load at 380 - 6 - 100 = 274. Both must stand in place before setup runs, which measures the
    // grid from load_button.
    const int32_t cw = content_area != nullptr ? content_area->width : width;
    const int32_t ch = content_area != nullptr ? content_area->height : height;
    cancel_button->move_to(cw - cancel_button->width, ch - cancel_button->height);
    load_button->move_to(cancel_button->x - 6 - load_button->width, ch - load_button->height);
    add_child(load_button, true);
    add_child(cancel_button, true);
    set_key_buttons(load_button, cancel_button);
    load_button->set_enabled(false);
    // If the folder can't be entered, the list stays empty and the grid shows just its label row.
    if (folder.set_path("$MYCUSTDATA") && folder.enter_folder("world_templates", false)) find_templates();
    if (!setup()) error_msgbox("LOAD_TEMPLATE_DIALOG::LOAD_TEMPLATE_DIALOG - unable to setup");
}

LOAD_TEMPLATE_DIALOG::~LOAD_TEMPLATE_DIALOG() {
    if (open_template_dialog == this) open_template_dialog = nullptr;
}

void LOAD_TEMPLATE_DIALOG::find_templates() {
    templates.clear();
    std::vector<FOLDER_ENTRY> entries;
    folder.list_entries(entries, nullptr, 0, true, false);
    for (const FOLDER_ENTRY& entry : entries)
        if (ends_in_wtp(entry.name)) templates.emplace_back(entry.name);
}

// Builds the grid anew from templates and selected_index, dropping an earlier one first. It fails
// only without a content area.
bool LOAD_TEMPLATE_DIALOG::setup() {
    if (content_area == nullptr) return false;
    if (grid != nullptr) remove_child(grid, true, true);
    const int32_t pitch = std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", skin_holder()), 16);
    const int16_t weights[1] = {1};
    // Above the buttons (their place in the content's coordinates).
    const int32_t grid_bottom = std::max(load_button->y - content_area->y - 6, pitch);
    grid = new WM_GRID(0, 0, content_area->width - 1, grid_bottom, pitch, 1, weights,
                       get_style_set("DIALOG_LIST_GRID"), get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    grid->max_rows = -1;
    add_child(grid, true);
    grid->add_label_row(0, "Select a World Template", get_style_set("DIALOG_LABEL"));
    const WM_STYLE_SET& item = get_style_set("DIALOG_LIST_ITEM");
    const WM_STYLE_SET& highlighted = get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    // Row 0 holds the label, so template i stands in row i + 1 but reports i as its code. The
    // dialog's own codes are negative and therefore can't be mistaken for a template index.
    for (int32_t i = 0; i < static_cast<int32_t>(templates.size()); ++i)
        grid->add_style_button(0, i + 1, i == selected_index ? highlighted : item,
                               templates[static_cast<size_t>(i)].c_str(), handle_callback,
                               reinterpret_cast<intptr_t>(this), i, WM_BUTTON_CLICK);
    load_button->set_enabled(selected_index >= 0 && selected_index < static_cast<int32_t>(templates.size()));
    return true;
}

int32_t LOAD_TEMPLATE_DIALOG::handle_code(int32_t code) {
    // A help topic of the dialog's boxes.
    if (code >= 20000000 && code <= 30000099) {
        open_help_for(nullptr, code);
        return 0;
    }
    switch (code) {
    case ID_CANCEL: templates.clear(); return 4;
    case ID_CLOSE_BOX: return 4;
    case ID_LOAD: {
        // A world being built for a new game has its own database, and to_current decides which of
        // the two receives the template.
        DATABASE* target = to_current != 0 ? gs_game_database : gs_setup_database;
        const bool selected = selected_index >= 0 && selected_index < static_cast<int32_t>(templates.size());
        // The order of the tests matters: templates is indexed only once selected has proved the
        // index in range. A missing database, no selection and a failed load all end in the same
        // message, and the dialog keeps its list for another try.
        if (target == nullptr || !selected ||
            !target->load_world_template(ZIRK_STRING(templates[static_cast<size_t>(selected_index)].c_str()))) {
            if (WM_SCREEN_AREA* area = wm_area(template_area)) {
                auto* box = new MESSAGE_BOX(skin_holder(), "Error!", "Loading of the template failed!",
                                            BUTTON_CHOICE{"Help", 20000021, 0, BUTTON_HELP},
                                            BUTTON_CHOICE{"OK", ID_CLOSE_BOX, 0, BUTTON_ACKNOWLEDGE}, box_callback);
                area->add_top_level_object(box, false);
                box->show();
            }
            return 0;
        }
        // Set only after the load has succeeded, so a watcher never sees it for a failed attempt.
        world_template_loaded = 1;
        wm_refresh_all_areas();
        templates.clear();
        return 4;
    }
    default: break;
    }
    // Codes outside the list fall through with no effect. A valid one enables Load at once, while
    // the highlight waits for the rebuild, since setup would remove the grid whose button is still
    // in its callback.
    if (code >= 0 && code < static_cast<int32_t>(templates.size())) {
        selected_index = code;
        load_button->set_enabled(true);
        rebuild_request = true;
    }
    return 0;
}

int32_t LOAD_TEMPLATE_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    if (widget == nullptr) {
        error_msgbox("LOAD_TEMPLATE_DIALOG::handle_callback - invalid object");
        return 0;
    }
    auto* self = reinterpret_cast<LOAD_TEMPLATE_DIALOG*>(dialog);
    if (self == nullptr) {
        error_msgbox("LOAD_TEMPLATE_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code));
}

int32_t LOAD_TEMPLATE_DIALOG::box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    if (widget == nullptr) {
        error_msgbox("LOAD_TEMPLATE_DIALOG::handle_callback - invalid object");
        return 0;
    }
    // The failed load's "Help": its own topic.
    if (code >= 20000000 && code <= 30000099) {
        open_help_for(nullptr, static_cast<int32_t>(code));
        return 0;
    }
    // Any code outside the help range, such as OK, gets the same result that handle_code gives for
    // its close box.
    return 4;
}

int32_t LOAD_TEMPLATE_DIALOG::monitor() {
    // The request is cleared before the rebuild so that it runs once. This pass then ends early,
    // leaving a pending F1 for the next call.
    if (rebuild_request) {
        rebuild_request = false;
        setup();
        return 0;
    }
    if (input_state.last_key == VK_F1) {
        input_state.last_key = -1;
        open_help_for(nullptr, 1018);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

LOAD_TEMPLATE_DIALOG* open_load_template_dialog(int32_t area, bool to_current) {
    template_area = area;
    auto* dialog = new LOAD_TEMPLATE_DIALOG(to_current);
    if (WM_SCREEN_AREA* screen = wm_area(area)) screen->add_top_level_object(dialog, false);
    dialog->show();
    return dialog;
}
