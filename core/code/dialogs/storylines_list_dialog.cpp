// The list of available storylines.
#include "dialogs/storylines_list_dialog.h"

#include <algorithm>
#include <string>

#include "browser/help_engine.h"
#include "database/database.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "model/news/storyline_records.h"
#include "model/news/storyline_subject.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/ui_services.h"
#include "news/storyline_engine.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// The setup method reads the real content area instead of these numbers, so the layout follows
// whatever room the base leaves inside the frame.
constexpr int32_t STORYLINES_LIST_DIALOG_WIDTH = 980;
constexpr int32_t STORYLINES_LIST_DIALOG_HEIGHT = 600;

}  // namespace

// Collects the storylines that are enabled at this moment and sorts them by ID. The pointers stay
// owned by the engine, so it must outlive the dialog. A null engine gives an empty list, and a
// failed setup is reported while the object still exists.
STORYLINES_LIST_DIALOG::STORYLINES_LIST_DIALOG(STORYLINE_ENGINE* storyline_engine)
    : DIALOG_BASE(STORYLINES_LIST_DIALOG_WIDTH, STORYLINES_LIST_DIALOG_HEIGHT, "Available Storylines"), engine(storyline_engine) {
    if (engine != nullptr) {
        for (int32_t i = 0; i < engine->storylines.get_count(); ++i) {
            auto* storyline = engine->storylines.get_as<STORYLINE>(i);
            if (storyline != nullptr && storyline->disabled == 0) storylines.push_back(storyline);
        }
    }
    // The order must stay fixed from here on: row codes and selected_row are indexes into this
    // vector.
    std::stable_sort(storylines.begin(), storylines.end(), [](const STORYLINE* a, const STORYLINE* b) {
        return STORYLINE_ENGINE::compare_storyline_ids(*a, *b) < 0;
    });
    if (!setup()) error_msgbox("STORYLINES_LIST_DIALOG::STORYLINES_LIST_DIALOG - unable to setup");
}

// Builds the widgets bottom up and leaves the rows to the first monitor call through
// refresh_pending. Without a content area nothing is made, and refresh would then report the
// missing grid.
bool STORYLINES_LIST_DIALOG::setup() {
    if (content_area == nullptr) return false;
    selected_row = -1;
    const int32_t cw = content_area->width;
    const int32_t ch = content_area->height;
    const WM_STYLE_SET& background = get_style_set("DIALOG_BACKGROUND");
    const int32_t gx = background.x_spacing > 0 ? background.x_spacing : 4;
    const int32_t gy = background.y_spacing > 0 ? background.y_spacing : 4;
    const int32_t bw = 190;
    // All three buttons share one row, 28 pixels high at the bottom edge, and report to
    // handle_callback with this dialog as owner and their ID as code.
    const auto button = [&](const char* style, int32_t x, const char* text, int32_t code) {
        auto* made = new WM_BUTTON(get_style_set(style), reinterpret_cast<intptr_t>(this), handle_callback, x,
                                   ch - 28, x + bw - 1, ch - 1, text, nullptr, code, WM_BUTTON_CLICK);
        add_child(made, true);
        return made;
    };
    help_button = button("DIALOG_BUTTON_HELP", 0, "Help", ID_HELP);
    close_button = button("DIALOG_BUTTON_NEGATIVE_ACTION", cw - bw, "Close", ID_CLOSE);
    // Placed from the right edge: with a content width of 960 and a gap of 4, Close covers 770 to
    // 959 and this one 576 to 765.
    start_button = button("DIALOG_BUTTON_POSITIVE_ACTION", cw - 2 * bw - gx, "Start selected storyline", ID_START);
    caption = new WM_SCRIPT(
        get_style_set("DIALOG_LABEL"), 0, 4, -1, -1,
        "The columns on the right show the date of last usage and the number of currently ongoing stories");
    add_child(caption, true);
    const int16_t weights[5] = {20, 3, 3, 2, 2};
    const int32_t top = 4 + caption->height + gy;
    // The grid starts below the caption and ends at ch - 34, clear of the buttons that begin at ch
    // - 28. In a very low window it still keeps 24 pixels, the pitch of one row.
    grid = new WM_GRID(0, top, cw - 1, std::max(top + 24, ch - 34), 24, 5, weights, get_style_set("DIALOG_LIST_GRID"),
                       get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    grid->max_rows = -1;
    add_child(grid, true);
    refresh_pending = true;
    return true;
}

// Cells come in the order of the titles in refresh; both have five entries and must change
// together.
std::vector<std::string> STORYLINES_LIST_DIALOG::row_texts(const STORYLINE& storyline) const {
    return {storyline.id.c_str(),
            storyline.last_started.is_set() ? date_to_string(storyline.last_started, 2).c_str() : "never",
            std::to_string(engine != nullptr ? engine->count_running_instances(&storyline.id) : 0),
            std::to_string(storyline.data_objects.get_count()), std::to_string(storyline.articles.get_count())};
}

bool STORYLINES_LIST_DIALOG::refresh() {
    if (grid == nullptr) {
        error_msgbox("STORYLINES_LIST_DIALOG::refresh - invalid grid");
        return false;
    }
    // Read before the rows go and put back once they are rebuilt, so that picking a row far down
    // does not lose the place in the list.
    const int32_t scroll = grid->scroll_position.to_int();
    grid->remove_all_rows(true);
    const WM_STYLE_SET& header = get_style_set("STAT_HEADER");
    const char* titles[5] = {"Storyline ID", "Last", "Ongoing", "RD", "Art"};
    for (int32_t column = 0; column < 5; ++column)
        grid->add_style_button(column, 0, header, titles[column], nullptr, 0, 0, 0);
    const WM_STYLE_SET& item = get_style_set("DIALOG_LIST_ITEM");
    const WM_STYLE_SET& highlighted = get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    int32_t row = 1;
    // The row's code is i, not its grid row. Row 0 holds the titles, and a storyline disabled
    // since opening is skipped: if index 1 drops out, index 2 moves up to row 2 but still reports
    // 2.
    for (int32_t i = 0; i < static_cast<int32_t>(storylines.size()); ++i) {
        const STORYLINE& storyline = *storylines[static_cast<size_t>(i)];
        if (storyline.disabled != 0) continue;
        const std::vector<std::string> cells = row_texts(storyline);
        for (int32_t column = 0; column < 5; ++column)
            grid->add_style_button(column, row, i == selected_row ? highlighted : item,
                                   cells[static_cast<size_t>(column)].c_str(), handle_callback,
                                   reinterpret_cast<intptr_t>(this), i, WM_BUTTON_CLICK);
        ++row;
    }
    grid->set_scroll_value(scroll);
    if (start_button != nullptr) {
        // Nothing can be started until a row is chosen. The redraw is limited to a visible button,
        // since show would otherwise bring up a hidden one.
        start_button->set_enabled(selected_row >= 0);
        if (start_button->visible != 0) start_button->show();
    }
    return true;
}

int32_t STORYLINES_LIST_DIALOG::handle_code(int32_t code) {
    // This range holds help topics, passed on unchanged, and is tested before the row and button
    // codes.
    if (code >= 20000000 && code <= 30000099) {
        open_help_for(nullptr, code);
        return 0;
    }
    // Codes below 1000 are row indexes, which is why the button IDs start above that. The rebuild
    // waits for monitor because the clicked row is still running its callback and refresh removes
    // all rows.
    if (code >= 0 && code < 1000) {
        if (code < static_cast<int32_t>(storylines.size())) {
            selected_row = code;
            refresh_pending = true;
        }
        return 0;
    }
    switch (code) {
    case ID_START: {
        if (!world_is_loaded() || engine == nullptr) return 0;
        LEAGUE* league = gs_game_database->get_top_league();
        STORYLINE* storyline =
            selected_row >= 0 && selected_row < static_cast<int32_t>(storylines.size())
                ? storylines[static_cast<size_t>(selected_row)]
                : nullptr;
        if (league != nullptr && storyline != nullptr) {
            // The engine is told which storyline to use through this field, as the call below
            // takes no storyline. It must be set before the call and cleared after it on success
            // and failure alike, or the choice would linger in the engine.
            engine->forced_storyline = storyline;
            const STORYLINE_SUBJECT none;
            if (!DATABASE::start_storyline(none, gs_game_database, 0, league, none))
                show_in_upper_area(new MESSAGE_BOX(skin_holder(), "Storyline", "Could not start storyline.", 0, 0,
                                         BUTTON_ACKNOWLEDGE, [](WM_SCREEN_OBJECT*, intptr_t, intptr_t) { return 4; }));
        }
        engine->forced_storyline = nullptr;
        // A start can change the date and the ongoing count shown in the row.
        refresh_pending = true;
        return 0;
    }
    case ID_CLOSE: return 4;
    case ID_HELP: open_help_for(nullptr, 1037); return 0;
    default: return 0;
    }
}

int32_t STORYLINES_LIST_DIALOG::monitor() {
    if (refresh_pending) {
        // Cleared before the attempt, so a failing refresh is reported once and not at every frame
        // step.
        refresh_pending = false;
        if (!refresh()) {
            error_msgbox("STORYLINES_LIST_DIALOG::monitor - unable to refresh");
            return 0;
        }
    }
    switch (input_state.last_key) {
    case VK_F1:
        input_state.last_key = -1;
        open_help_for(nullptr, 1037);
        return 0;
    case VK_UP:
    case VK_DOWN: {
        // The key is read here before it is consumed. With no row selected the arrows do nothing:
        // down from -1 would give 0, but the test below also wants a current selection. At either
        // end the selection stays put.
        const int32_t next = selected_row + (input_state.last_key == VK_UP ? -1 : 1);
        input_state.last_key = -1;
        if (selected_row >= 0 && next >= 0 && next < static_cast<int32_t>(storylines.size())) {
            selected_row = next;
            refresh();
        }
        return 0;
    }
    case VK_ESCAPE:
        input_state.last_key = -1;
        // Escape takes the same path as a click on Close, and the 4 it yields closes the dialog.
        return close_button != nullptr ? close_button->fire_callback() : 4;
    default: break;
    }
    return DIALOG_BASE::monitor();
}

// Static entry point for the rows and buttons; the owner value given to each of them is the
// dialog's own address.
int32_t STORYLINES_LIST_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<STORYLINES_LIST_DIALOG*>(dialog);
    if (widget == nullptr || self == nullptr) {
        error_msgbox("STORYLINES_LIST_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code));
}

// The engine pointer is borrowed from the database. It may be null even when storylines are on, in
// which case the list opens empty.
STORYLINES_LIST_DIALOG* open_storylines_list_dialog() {
    if (!world_is_loaded() || gs_game_database->storylines_enabled == 0) return nullptr;
    auto* dialog = new STORYLINES_LIST_DIALOG(gs_game_database->storyline_engine.get());
    show_in_upper_area(dialog);
    return dialog;
}
