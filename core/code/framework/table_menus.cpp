// The list table's user side: the views and filter menus, the questions that guard an unsaved view or filter,
// saving and overwriting by name, the dialogs, the page selector and the sorting click on a heading.
#include <algorithm>
#include <cctype>
#include <string>

#include "framework/app_settings.h"
#include "framework/dialog_base.h"
#include "framework/page_selector.h"
#include "framework/table.h"
#include "framework/text_box.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "zirk/main_window.h"

namespace {

// Menu and dialog values.
enum : int32_t {
    // The item and button codes are negative, so menu choices and column numbers can use zero and
    // up in the same argument. Codes from -2 down are unique across the views and filter groups,
    // because dialog and question buttons are told apart by code alone in handle_other.
    VIEW_CUSTOMIZE = -1,
    VIEW_CUSTOMIZE_CANCEL = -2,
    VIEW_CUSTOMIZE_OK = -3,
    VIEW_SAVE = -4,
    VIEW_SAVE_CANCEL = -5,
    VIEW_SAVE_OK = -6,
    VIEW_OVERWRITE_NO = -7,
    VIEW_OVERWRITE_YES = -8,
    VIEW_EDIT = -9,
    VIEW_EDIT_CANCEL = -10,
    VIEW_EDIT_OK = -11,
    VIEW_UNSAVED_NO = -12,
    VIEW_UNSAVED_YES = -13,
    // Shares -1 with VIEW_CUSTOMIZE. The two do not collide because handle_callback first looks at
    // which menu's popup is open and then passes the code to that menu's own handler. A code that
    // can also come from a dialog button has no such help and needs its own number.
    FILTER_CLEAR = -1,
    FILTER_CUSTOMIZE = -14,
    FILTER_SAVE = -15,
    FILTER_SAVE_CANCEL = -16,
    FILTER_SAVE_OK = -17,
    FILTER_OVERWRITE_NO = -18,
    FILTER_OVERWRITE_YES = -19,
    FILTER_EDIT = -20,
    FILTER_EDIT_CANCEL = -21,
    FILTER_EDIT_OK = -22,
    FILTER_UNSAVED_NO = -23,
    FILTER_UNSAVED_YES = -24,
};

// Results handed back to the caller of the callback. RESULT_CLOSE goes with a single dialog whose
// pointer has been dropped, and RESULT_CLOSE_ALL with the overwrite path, where the question and
// the name dialog beneath it end together.
constexpr int32_t RESULT_NONE = 0;
constexpr int32_t RESULT_CLOSE = 4;
constexpr int32_t RESULT_CLOSE_ALL = 9;

// A choice and its question's "Yes" value: the choice in the high 16 bits, the code in the low 16 bits.
int32_t pack_choice(int32_t choice, int32_t code) {
    // Both halves must fit in a signed 16-bit number. Choice 3 with code -13 gives 0x0003FFF3,
    // which is 262131, and low_code and high_choice turn it back into -13 and 3. The cast to
    // unsigned keeps the sign bits of a negative code out of the choice's half.
    return static_cast<int32_t>((static_cast<uint32_t>(choice) << 16) | (static_cast<uint32_t>(code) & 0xFFFFu));
}
// The cast through int16_t restores the sign: 0xFFF3 comes back as -13 and not as 65523.
// high_choice needs the same cast so that a packed choice of -1, the cleared filter, survives the
// round trip.
int32_t low_code(int32_t value) { return static_cast<int16_t>(value & 0xFFFF); }
int32_t high_choice(int32_t value) { return static_cast<int16_t>((static_cast<uint32_t>(value) >> 16) & 0xFFFFu); }

// Keeps bare pointers to style sets owned elsewhere, so the sets must outlive the menu these are
// passed to.
struct MENU_STYLES {
    const WM_STYLE_SET* item;
    const WM_STYLE_SET* alternate;
};

MENU_STYLES menu_styles(bool icons) {
    if (icons) return {&get_style_set("PANEL_MENU_ITEM_WITH_ICON"), &get_style_set("PANEL_MENU_ITEM_ALTERNATE_WITH_ICON")};
    return {&get_style_set("PANEL_MENU_ITEM"), &get_style_set("PANEL_MENU_ITEM_ALTERNATE")};
}

// Both menus are built here so that they share one look. With icons set, the items use the style
// pair meant for images; the caller decides this from the saved entries' images and the option
// bits before any item exists.
WM_MENU* new_table_menu(const char* caption, bool icons) {
    const MENU_STYLES styles = menu_styles(icons);
    auto* menu = new WM_MENU(0, 0, -1, -1, get_style_set("PANEL_BUTTON_MENU"), caption, WM_PLACE_BELOW,
                             get_style_set("PANEL_MENU_POPUP"), styles.item, styles.alternate,
                             &get_style_set("PANEL_MENU_SEPARATOR"), &get_style_set("PANEL_MENU_SCROLL_UP"),
                             &get_style_set("PANEL_MENU_SCROLL_DOWN"), nullptr);
    menu->set_image(get_skin_image("MENU_ARROW_DOWN"));
    return menu;
}

WM_BUTTON* add_menu_item(WM_MENU* menu, const char* text, int32_t value, intptr_t table, bool separator, bool enabled,
                         const IMAGE* image) {
    // The table's address goes along as the callback's second argument, and handle_callback turns
    // it back into a table. The item's value arrives as the third.
    WM_BUTTON* item = menu->add_item(text, value, TABLE::handle_callback, table, separator);
    if (item != nullptr) {
        if (!enabled) item->set_enabled(false);
        // An image of width 0 counts as no image, so views and filters without an icon can pass
        // their image member as it is.
        if (image != nullptr && image->get_width() != 0) item->set_image(*image);
    }
    // The popup is placed again after each item, since every addition can change its size. This
    // also holds when add_item returned null.
    menu->place_popup();
    return item;
}

bool same_name_ignoring_case(const char* a, const char* b) {
    std::string x = a, y = b;
    // std::tolower is undefined for negative values other than EOF, so the characters pass through
    // unsigned char first. Folding works byte by byte, so letters of a multi-byte encoding are not
    // matched across case.
    std::transform(x.begin(), x.end(), x.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::transform(y.begin(), y.end(), y.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return x == y;
}

}  // namespace

// --- Menus ---------------------------------------------------------------------------------------------------

void TABLE::build_views_menu() {
    if (views_menu != nullptr) {
        // The old menu leaves the ring before it is removed, otherwise the filter menu would stay
        // linked to a menu that is gone. The pointer is then cleared so that nothing reaches the
        // old one while the new one is built.
        views_menu->leave_ring();
        remove_child(views_menu, true);
        views_menu = nullptr;
    }
    const std::string caption = std::string("View : ") + current_view.name;
    views_menu = new_table_menu(caption.c_str(), views_have_images() || (options & TABLE_VIEW_ICON_STYLES) != 0);
    add_child(views_menu, true);
    // The caption holds the view's name, so the new menu may be wider or narrower than the old
    // one. An existing filter menu is shifted to stay beside it.
    if (filter_menu != nullptr) {
        const int32_t gap = std::max<int32_t>(0, get_style_set("PANEL_MENU_ITEM_ALTERNATE_WITH_ICON").x_spacing);
        filter_menu->move_to(views_menu->x + views_menu->width + gap, filter_menu->y);
    }
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const bool full = (options & TABLE_VIEWS_ONLY) == 0;
    if (full) {
        add_menu_item(views_menu, "Customize...", VIEW_CUSTOMIZE, self, false, true, nullptr);
        // Save is offered just while the current view has no stored counterpart; the same test
        // decides in handle_views_item whether a question is needed before leaving the view.
        add_menu_item(views_menu, "Save View...", VIEW_SAVE, self, false, !is_view_stored(), nullptr);
    }
    const TABLE_VIEW& standard = get_default_view();
    // Value 0 stands for the standard view. The separator is asked for when the two commands stand
    // above it; with TABLE_VIEWS_ONLY this is the first item and needs none.
    add_menu_item(views_menu, standard.name, 0, self, full, true, &standard.image);
    for (int32_t j = 0; j < saved_views.count(); ++j) {
        const TABLE_VIEW& view = *saved_views.at(j);
        // Saved views are numbered after the default ones, and choose_view subtracts the same
        // count. With one default view, the saved view at index 2 gets the value 3. Both places
        // must change together.
        add_menu_item(views_menu, view.name, default_views.count() + j, self, j == 0, true, &view.image);
    }
    if (full) add_menu_item(views_menu, "Edit Views...", VIEW_EDIT, self, true, saved_views.count() > 0, nullptr);
    // The owner's callback gets the finished menu and can still change it before the menu joins
    // the ring.
    if (callback != nullptr) callback(this, TABLE_EVENT_VIEWS_MENU, 0, 0, user_data, nullptr, views_menu);
    if (filter_menu != nullptr) views_menu->join_ring(filter_menu);
}

void TABLE::build_filter_menu() {
    if (filter_menu != nullptr) {
        filter_menu->leave_ring();
        remove_child(filter_menu, true);
        filter_menu = nullptr;
    }
    // A stored name wins. A filter with conditions but no name shows as "Custom", and one with
    // neither shows as "NONE".
    const char* name = current_filter.name[0] != '\0'                ? current_filter.name
                       : current_filter.get_condition_count() != 0 ? "Custom"
                                                                     : "NONE";
    const std::string caption = std::string("Filter : ") + name;
    filter_menu = new_table_menu(caption.c_str(), filters_have_images() || (options & TABLE_FILTER_ICON_STYLES) != 0);
    int32_t left = 0;
    // The offset is counted from the table's left edge, hence the subtraction of x. A table at 100
    // with a views menu at 110, 80 wide, and a spacing of 4 gives 10 + 80 + 4 = 94. Without a
    // views menu the filter menu starts at 0.
    if (views_menu != nullptr)
        left = views_menu->x - x + views_menu->width +
               std::max<int32_t>(0, get_style_set("PANEL_MENU_ITEM_WITH_ICON").x_spacing);
    filter_menu->move_to(left, 0);
    add_child(filter_menu, true);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const bool full = (options & TABLE_FILTERS_ONLY) == 0;
    if (full) {
        add_menu_item(filter_menu, "Customize...", FILTER_CUSTOMIZE, self, false, true, nullptr);
        add_menu_item(filter_menu, "Save Filter...", FILTER_SAVE, self, false, !is_filter_stored(), nullptr);
    }
    add_menu_item(filter_menu, "Clear Filter", FILTER_CLEAR, self, false, current_filter.get_condition_count() != 0,
                  nullptr);
    for (int32_t j = 0; j < saved_filters.count(); ++j) {
        const TABLE_FILTER& filter = *saved_filters.at(j);
        // Filters have no default entries, so the value is the plain index into saved_filters and
        // needs no offset. The one negative choice is FILTER_CLEAR, which choose_filter
        // understands.
        add_menu_item(filter_menu, filter.name, j, self, j == 0, true, &filter.image);
    }
    if (full) add_menu_item(filter_menu, "Edit Filters...", FILTER_EDIT, self, true, saved_filters.count() > 0, nullptr);
    if (callback != nullptr) callback(this, TABLE_EVENT_FILTER_MENU, 0, 0, user_data, nullptr, filter_menu);
    if (views_menu != nullptr) {
        filter_menu->leave_ring();
        filter_menu->join_ring(views_menu);
    }
}

// --- Events ------------------------------------------------------------------------------------------------

int32_t TABLE::handle_callback(WM_SCREEN_OBJECT* sender, intptr_t table_value, intptr_t value) {
    auto* table = reinterpret_cast<TABLE*>(table_value);
    // The second argument is an address for menu items but a button code for dialog buttons, so it
    // has to pass is_live before the pointer is followed.
    if (!is_live(table)) {
        // A button of one of the table's dialogs or questions: their buttons carry no owner pointer.
        table = owner_of_dialog(sender);
        if (table == nullptr) return RESULT_NONE;
        // For such a button the code may arrive in the second argument with the third at 0. The
        // range -30 to -1 covers the codes of the enum; a packed "Yes" such as 262131 lies outside
        // it and has to come in the third argument.
        if (value == 0 && table_value < 0 && table_value >= -30) value = table_value;
    }
    const int32_t code = static_cast<int32_t>(value);
    if (sender != nullptr && sender == table->page_selector) {
        // The narrow refill is chosen only when no row fill is waiting. If one is, it may come
        // from a sort that needs the full refill, and marking it as page-only here would cut that
        // short.
        if ((table->pending & TABLE_FILL_ROWS) == 0) table->page_only = 1;
        table->pending |= TABLE_FILL_ROWS;
        return RESULT_NONE;
    }
    // The open popup tells which menu was used, since item values overlap between the two. The
    // null test matters: with no popup open, a menu whose popup is null would otherwise match.
    if (table->views_menu != nullptr && wm_current_popup != nullptr && wm_current_popup == table->views_menu->get_popup())
        return table->handle_views_item(code);
    if (table->filter_menu != nullptr && wm_current_popup != nullptr && wm_current_popup == table->filter_menu->get_popup())
        return table->handle_filter_item(code);
    return table->handle_other(code);
}

void TABLE::open_dialog(WM_SCREEN_OBJECT* dialog) {
    add_top_level_object(dialog, false);
    dialog->show();
}

int32_t TABLE::handle_views_item(int32_t value) {
    SKIN_HOLDER& skin = skin_holder();
    switch (value) {
        case VIEW_CUSTOMIZE:
            // The pointers of dialogs that have closed by other means are dropped first. Without
            // this a stale pointer would make the next test refuse to open the dialog again.
            forget_closed_dialogs();
            if (columns_dialog != nullptr) return RESULT_NONE;
            // The makers are function pointers that may be unset; the command then does nothing.
            // The two codes passed to a maker are the ones handle_other expects back from its
            // Cancel and OK buttons.
            if (table_dialog_makers().columns == nullptr) return RESULT_NONE;
            columns_dialog = table_dialog_makers().columns(*this, VIEW_CUSTOMIZE_CANCEL, VIEW_CUSTOMIZE_OK,
                                                           (options & TABLE_REPEAT_CHOICE) != 0 ? 1 : 0);
            if (columns_dialog != nullptr) open_dialog(columns_dialog);
            return RESULT_NONE;
        case VIEW_SAVE:
            forget_closed_dialogs();
            // name_dialog is shared by saving views and saving filters, so one naming dialog can
            // be open at a time. Its button codes decide which of the two is saved.
            if (name_dialog != nullptr) return RESULT_NONE;
            name_dialog = new ENTER_TEXT_DIALOG(
                skin, "Save View", "Enter Name", "", "", 20, 0x2,
                BUTTON_CHOICE{"Cancel", VIEW_SAVE_CANCEL, VIEW_SAVE_CANCEL, BUTTON_NEGATIVE},
                BUTTON_CHOICE{"Save", VIEW_SAVE_OK, VIEW_SAVE_OK, BUTTON_POSITIVE}, handle_callback);
            open_dialog(name_dialog);
            return RESULT_NONE;
        case VIEW_EDIT:
            forget_closed_dialogs();
            if (views_dialog != nullptr) return RESULT_NONE;
            if (table_dialog_makers().views == nullptr) return RESULT_NONE;
            views_dialog = table_dialog_makers().views(*this, VIEW_EDIT_CANCEL, VIEW_EDIT_OK);
            if (views_dialog != nullptr) open_dialog(views_dialog);
            return RESULT_NONE;
        default:
            break;
    }
    if (value < 0) return RESULT_NONE;
    // A stored view can be left at once, because it can be chosen again from the menu. An unstored
    // one would be lost, so the user is asked first.
    if (is_view_stored()) {
        choose_view(value);
        return RESULT_NONE;
    }
    forget_closed_dialogs();
    if (question != nullptr) return RESULT_NONE;
    // The chosen entry is not remembered in the table. It travels inside the "Yes" button's value,
    // and handle_other unpacks it when the button is pressed.
    question = new MESSAGE_BOX(skin, "View Not Saved", "A snapshot of the current view has not been saved. Continue anyway?",
                               BUTTON_CHOICE{"No", VIEW_UNSAVED_NO, VIEW_UNSAVED_NO, BUTTON_NEGATIVE},
                               BUTTON_CHOICE{"Yes", pack_choice(value, VIEW_UNSAVED_YES), pack_choice(value, VIEW_UNSAVED_YES),
                                             BUTTON_POSITIVE},
                               handle_callback);
    open_dialog(question);
    return RESULT_NONE;
}

int32_t TABLE::handle_filter_item(int32_t value) {
    SKIN_HOLDER& skin = skin_holder();
    switch (value) {
        case FILTER_CUSTOMIZE:
            // The table has no filter editor of its own here: the owner is told through the
            // callback, and without a callback the item has no effect.
            if (callback != nullptr) callback(this, TABLE_EVENT_CUSTOMIZE_FILTER, 0, 0, user_data, nullptr, nullptr);
            return RESULT_NONE;
        case FILTER_SAVE:
            forget_closed_dialogs();
            if (name_dialog != nullptr) return RESULT_NONE;
            name_dialog = new ENTER_TEXT_DIALOG(
                skin, "Save Filter", "Enter Name", "", "", 20, 0x2,
                BUTTON_CHOICE{"Cancel", FILTER_SAVE_CANCEL, FILTER_SAVE_CANCEL, BUTTON_NEGATIVE},
                BUTTON_CHOICE{"Save", FILTER_SAVE_OK, FILTER_SAVE_OK, BUTTON_POSITIVE}, handle_callback);
            open_dialog(name_dialog);
            return RESULT_NONE;
        case FILTER_EDIT:
            forget_closed_dialogs();
            if (filters_dialog != nullptr) return RESULT_NONE;
            if (table_dialog_makers().filters == nullptr) return RESULT_NONE;
            filters_dialog = table_dialog_makers().filters(*this, FILTER_EDIT_CANCEL, FILTER_EDIT_OK);
            if (filters_dialog != nullptr) open_dialog(filters_dialog);
            return RESULT_NONE;
        default:
            break;
    }
    // Unlike the views, -1 is a valid choice here and must pass, as it clears the filter. Anything
    // lower is an unknown command.
    if (value < FILTER_CLEAR) return RESULT_NONE;
    if (is_filter_stored()) {
        choose_filter(value);
        return RESULT_NONE;
    }
    forget_closed_dialogs();
    if (question != nullptr) return RESULT_NONE;
    question = new MESSAGE_BOX(skin, "Filter Not Saved",
                               "A snapshot of the current filter has not been saved. Continue anyway?",
                               BUTTON_CHOICE{"No", FILTER_UNSAVED_NO, FILTER_UNSAVED_NO, BUTTON_NEGATIVE},
                               BUTTON_CHOICE{"Yes", pack_choice(value, FILTER_UNSAVED_YES),
                                             pack_choice(value, FILTER_UNSAVED_YES), BUTTON_POSITIVE},
                               handle_callback);
    open_dialog(question);
    return RESULT_NONE;
}

void TABLE::choose_view(int32_t index) {
    // Catches the default views and everything negative. Index 0 stops here even when there are no
    // default views, so it cannot slip through to the first saved view.
    if (index == 0 || index < default_views.count()) {
        if (index >= 0 && index < default_views.count()) apply_view(*default_views.at(index));
        return;
    }
    TABLE_VIEW* view = saved_views.at(index - default_views.count());
    if (view != nullptr) apply_view(*view);
}

void TABLE::choose_filter(int32_t index) {
    // Clearing empties the filter in place, so the filtering has to be restarted by hand.
    if (index < 0) {
        current_filter.clear();
        restart_filtering();
        return;
    }
    TABLE_FILTER* filter = saved_filters.at(index);
    if (filter != nullptr) apply_filter(*filter);
}

std::string TABLE::typed_name() const {
    // The name lives only in the open dialog's field, and each save reads it afresh. The overwrite
    // path therefore needs the name dialog to be still open when "Yes" is pressed; without it the
    // name comes back empty.
    if (name_dialog == nullptr || name_dialog->get_field() == nullptr) return "";
    return name_dialog->get_field()->get_text();
}

int32_t TABLE::handle_other(int32_t value) {
    const bool add_key = is_key_down(current_app_settings().table_sub_sort_key);
    switch (value) {
        case VIEW_CUSTOMIZE_CANCEL:
            columns_dialog = nullptr;
            return RESULT_CLOSE;
        case VIEW_CUSTOMIZE_OK:
            // The working view belongs to the dialog, so it is applied before the pointer to the
            // dialog is dropped.
            if (columns_dialog != nullptr && table_dialog_makers().working_view != nullptr) {
                const TABLE_VIEW* working = table_dialog_makers().working_view(columns_dialog);
                if (working != nullptr) apply_view(*working);
            }
            columns_dialog = nullptr;
            return RESULT_CLOSE;
        case VIEW_SAVE_CANCEL:
        case FILTER_SAVE_CANCEL:
            name_dialog = nullptr;
            return RESULT_CLOSE;
        case VIEW_SAVE_OK:
            return save_view(false);
        case FILTER_SAVE_OK:
            return save_filter(false);
        case VIEW_OVERWRITE_NO:
        case FILTER_OVERWRITE_NO:
        case VIEW_UNSAVED_NO:
        case FILTER_UNSAVED_NO:
            question = nullptr;
            return RESULT_CLOSE;
        case VIEW_OVERWRITE_YES:
            return save_view(true);
        case FILTER_OVERWRITE_YES:
            return save_filter(true);
        case VIEW_EDIT_CANCEL:
            views_dialog = nullptr;
            return RESULT_CLOSE;
        case VIEW_EDIT_OK:
            if (views_dialog != nullptr && table_dialog_makers().apply_views != nullptr)
                table_dialog_makers().apply_views(views_dialog);
            views_dialog = nullptr;
            // The menu is marked for building in pending and not rebuilt on the spot, so several
            // changes can share one rebuild.
            pending |= TABLE_BUILD_VIEWS_MENU;
            return RESULT_CLOSE;
        case FILTER_EDIT_CANCEL:
            filters_dialog = nullptr;
            return RESULT_CLOSE;
        case FILTER_EDIT_OK:
            if (filters_dialog != nullptr && table_dialog_makers().apply_filters != nullptr)
                table_dialog_makers().apply_filters(filters_dialog);
            filters_dialog = nullptr;
            pending |= TABLE_BUILD_FILTER_MENU;
            return RESULT_CLOSE;
        default:
            break;
    }
    // A question's "Yes": the choice in the high 16 bits (a heading's value never has these low bits).
    if (low_code(value) == VIEW_UNSAVED_YES) {
        question = nullptr;
        choose_view(high_choice(value));
        return RESULT_CLOSE;
    }
    // Clearing packs -1 with -24, which gives exactly -24 again. It is negative, so this test has
    // to stand before the one that drops negative values; high_choice then returns -1 and the
    // filter is cleared.
    if (low_code(value) == FILTER_UNSAVED_YES) {
        question = nullptr;
        choose_filter(high_choice(value));
        return RESULT_CLOSE;
    }
    if (value < 0) return RESULT_NONE;
    // A heading button: its displayed column.
    if (value >= current_view.get_displayed_count()) return RESULT_NONE;
    current_view.sort_by_column(value, add_key);
    // For a paged table the present position is noted before the rows are filled again.
    if (is_paged()) scroll_row = current_scroll_position();
    // The columns stay as they are: new headings and the rows in the new order, the grid kept.
    pending |= TABLE_BUILD_HEADINGS | TABLE_FILL_ROWS;
    // A new order affects all rows, so a page-only refill requested earlier is widened to a full
    // one.
    page_only = 0;
    return RESULT_NONE;
}

int32_t TABLE::save_view(bool overwrite) {
    const std::string name = typed_name();
    if (overwrite) {
        for (int32_t j = 0; j < saved_views.count(); ++j) {
            TABLE_VIEW* view = saved_views.at(j);
            // The first saved view with this name is replaced, in the same order in which the
            // search below found it before asking.
            if (!same_name_ignoring_case(view->name, name.c_str())) continue;
            view->assign(current_view);
            // Set after assign, so the name as typed stands whatever assign copied. Typing "MINE"
            // over "Mine" changes the stored spelling.
            view->set_name(name.c_str());
            break;
        }
        pending |= TABLE_BUILD_VIEWS_MENU;
        if (callback != nullptr) callback(this, TABLE_EVENT_SAVED, 0, 0, user_data, nullptr, nullptr);
        close_dialogs();
        return RESULT_CLOSE_ALL;
    }
    for (int32_t j = 0; j < saved_views.count(); ++j) {
        const TABLE_VIEW* view = saved_views.at(j);
        if (!same_name_ignoring_case(view->name, name.c_str())) continue;
        // A clash leads to a question and not to a save. The name dialog stays open underneath,
        // because save_view(true) reads the name from it again.
        forget_closed_dialogs();
        if (question != nullptr) return RESULT_NONE;
        const std::string text =
            std::string("You already have an existing view named '") + view->name + "'. Overwrite this view?";
        question = new MESSAGE_BOX(skin_holder(), "Overwrite View", text.c_str(),
                                   BUTTON_CHOICE{"No", VIEW_OVERWRITE_NO, VIEW_OVERWRITE_NO, BUTTON_NEGATIVE},
                                   BUTTON_CHOICE{"Yes", VIEW_OVERWRITE_YES, VIEW_OVERWRITE_YES, BUTTON_POSITIVE},
                                   handle_callback);
        open_dialog(question);
        return RESULT_NONE;
    }
    // The current view takes the name before it is added, so the stored view carries it and the
    // rebuilt menu shows it in its caption.
    current_view.set_name(name.c_str());
    add_saved_view(current_view);
    pending |= TABLE_BUILD_VIEWS_MENU;
    if (callback != nullptr) callback(this, TABLE_EVENT_SAVED, 0, 0, user_data, nullptr, nullptr);
    name_dialog = nullptr;
    return RESULT_CLOSE;
}

// Follows the same two steps as save_view: a first call that saves or asks, and a second call with
// overwrite set once the user has agreed.
int32_t TABLE::save_filter(bool overwrite) {
    const std::string name = typed_name();
    if (overwrite) {
        for (int32_t j = 0; j < saved_filters.count(); ++j) {
            TABLE_FILTER* filter = saved_filters.at(j);
            if (!same_name_ignoring_case(filter->name, name.c_str())) continue;
            filter->assign(current_filter);
            filter->set_name(name.c_str());
            break;
        }
        pending |= TABLE_BUILD_FILTER_MENU;
        if (callback != nullptr) callback(this, TABLE_EVENT_SAVED, 0, 0, user_data, nullptr, nullptr);
        // Closes the name dialog as well as the question, so the name must have been read before
        // this point.
        close_dialogs();
        return RESULT_CLOSE_ALL;
    }
    for (int32_t j = 0; j < saved_filters.count(); ++j) {
        const TABLE_FILTER* filter = saved_filters.at(j);
        if (!same_name_ignoring_case(filter->name, name.c_str())) continue;
        forget_closed_dialogs();
        if (question != nullptr) return RESULT_NONE;
        const std::string text =
            std::string("You already have an existing filter named '") + filter->name + "'. Overwrite this filter?";
        question = new MESSAGE_BOX(skin_holder(), "Overwrite Filter", text.c_str(),
                                   BUTTON_CHOICE{"No", FILTER_OVERWRITE_NO, FILTER_OVERWRITE_NO, BUTTON_NEGATIVE},
                                   BUTTON_CHOICE{"Yes", FILTER_OVERWRITE_YES, FILTER_OVERWRITE_YES, BUTTON_POSITIVE},
                                   handle_callback);
        open_dialog(question);
        return RESULT_NONE;
    }
    // Naming the current filter also changes the menu caption from "Custom" to this name at the
    // next build.
    current_filter.set_name(name.c_str());
    add_saved_filter(current_filter);
    pending |= TABLE_BUILD_FILTER_MENU;
    if (callback != nullptr) callback(this, TABLE_EVENT_SAVED, 0, 0, user_data, nullptr, nullptr);
    name_dialog = nullptr;
    return RESULT_CLOSE;
}
