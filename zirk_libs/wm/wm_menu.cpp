// Pop-up menus, drop-down menus and list boxes.
#include "wm_menu.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "wm_grid.h"
#include "wm_script.h"
#include "wm_settings.h"
#include "wm_system.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/platform_clock.h"
#include "zirk/text_draw.h"

// Builds menus from a grid of buttons inside a dialog that sizes itself to its rows and scrolls
// with arrow buttons when the screen is too short. A menu button owns one such pop-up, opens it as
// a top-level object and places it on a side with room; a submenu is a menu button sitting in a
// pop-up's grid, so closing walks up through owner_menu and parent_menu. A list box is a menu
// button that records the chosen row and reports the change later, from its own monitor(). This
// pointer names the pop-up whose monitor() is running and is put back to the previous one
// afterwards.
WM_FLOATING_MENU* wm_current_popup = nullptr;

namespace {

const WM_DIALOG_ANIMATION POPUP_DEFAULT_ANIMATION{15, 200, 200, 224};
const WM_DIALOG_ANIMATION DROP_DOWN_ANIMATION{96, 100, 200, 224};
// A character typed more than this many milliseconds after the last one starts a new search
// prefix; at exactly 400 it still extends the old one.
constexpr uint32_t TYPE_AHEAD_MS = 400;

// The caller owns the returned copy, so the style passed in may change or go away afterwards. Null
// stays null, which later selects a built-in look.
WM_STYLE_SET* copy_or_null(const WM_STYLE_SET* style) {
    if (style == nullptr) return nullptr;
    auto* copy = new WM_STYLE_SET();
    copy->copy_from(*style);
    return copy;
}

// A gap of -1 means "not set" and takes the fallback, while 0 is a real gap: gap_or(-1, 4) gives 4
// and gap_or(0, 4) gives 0.
int16_t gap_or(int16_t gap, int32_t fallback) { return static_cast<int16_t>(gap == -1 ? fallback : gap); }

// A negative key stands for no key, so it reads as not held without asking the keyboard.
bool key_held(int32_t key) { return key >= 0 && is_key_down(key); }

}  // namespace

// --- Pop-up menus ------------------------------------------------------------------------------

WM_FLOATING_MENU::WM_FLOATING_MENU(const WM_STYLE_SET* title_look, const char* title, int32_t px, int32_t py,
                                   const WM_STYLE_SET* background, const WM_STYLE_SET* item_style,
                                   const WM_STYLE_SET* alternate, bool draggable_title, bool keep_when_closed,
                                   const WM_STYLE_SET* separator, const WM_STYLE_SET* scroll_up,
                                   const WM_STYLE_SET* scroll_down, const WM_DIALOG_ANIMATION* settings)
    : WM_DIALOG(background, px, py, 50, 50, title, title_look, item_style,
                settings != nullptr ? settings : &POPUP_DEFAULT_ANIMATION) {
    // The 50 by 50 size given to the dialog is only a start; fit_to_items() at the end of the
    // constructor sets the real one.
    keep = keep_when_closed ? 1 : 0;
    title_draggable = draggable_title ? 1 : 0;
    // This is the working value that monitor() recomputes on each visible frame from
    // title_draggable, so lasting changes belong in title_draggable.
    draggable = title_draggable;
    grid_style.drawing_flags = 0;
    grid_style.extended_flags = SSEF_GRID_NO_SCROLLBAR;
    grid_style.bg_colour = WM_NO_COLOUR;
    grid_style.y_spacing = 0;
    // Kept as a pointer, unlike the three styles below, so a caller's alternate style must outlive
    // the pop-up. Without one, both stripes use client_style.
    alternate_item_style = alternate != nullptr ? alternate : &client_style;
    separator_style = copy_or_null(separator);
    scroll_up_style = copy_or_null(scroll_up);
    scroll_down_style = copy_or_null(scroll_down);
    item_grid = new WM_GRID(0, 0, 49, 49, row_pitch(), 1, nullptr, grid_style, grid_style, nullptr, 0);
    // Keyboard navigation starts off; the first navigation key or a type-ahead match turns it on
    // through set_keyboard_mode().
    item_grid->keyboard_navigation = 0;
    client_area->add_child(item_grid, true);
    fit_to_items();
    class_bits |= WM_CLASS_FLOATING_MENU;
}

WM_FLOATING_MENU::~WM_FLOATING_MENU() {
    // Order matters here: hiding still walks the items and arrows, and removing the items first
    // puts displaced ones back, which takes the arrows out of the grid before they are deleted
    // below.
    hide(false, false);
    remove_all_items();
    delete scroll_up_button;
    delete scroll_down_button;
    delete separator_style;
    delete scroll_up_style;
    delete scroll_down_style;
    if (wm_current_popup == this) wm_current_popup = nullptr;
}

// Height of a normal row: font height plus the gaps, where a negative (unset) gap counts as 0.
// Font 16, top gap 2, y spacing -1 and bottom gap 3 give 16 + 2 + 0 + 3 = 21.
int32_t WM_FLOATING_MENU::row_pitch() const {
    const int32_t font =
        background_style.font_y_sz == -1 ? wm_target().get_default_font_height() : background_style.font_y_sz;
    return font + std::max<int16_t>(background_style.cell_top_gap, 0) +
           std::max<int16_t>(background_style.y_spacing, 0) +
           std::max<int16_t>(background_style.cell_bottom_gap, 0);
}

// Leaving keyboard mode here means that the next opening starts with no item accepting focus until
// a navigation key is pressed.
void WM_FLOATING_MENU::hide(bool top_level, bool hide_children) {
    WM_DIALOG::hide(top_level, hide_children);
    set_keyboard_mode(false);
}

// The requested size is ignored because the contents decide it. fit_to_items() must therefore call
// WM_DIALOG::resize by its qualified name, or the two would call each other without end.
void WM_FLOATING_MENU::resize(int32_t, int32_t, bool) { fit_to_items(); }

void WM_FLOATING_MENU::set_title(const char* text) {
    WM_DIALOG::set_title(text);
    fit_to_items();
}

// Appends one row and returns its button, or null when there is no text, no grid or the cell can't
// be set. Null text is refused before the separator is added, so nothing changes in that case.
WM_BUTTON* WM_FLOATING_MENU::add_item(WM_CALLBACK call, intptr_t owner, intptr_t item_value, bool separator,
                                      const char* text) {
    if (text == nullptr || item_grid == nullptr) return nullptr;
    if (separator) add_separator();
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    item_grid->get_cell_position(0, row_count, x1, y1, x2, y2);
    // item_parity counts items and submenus but not separators, so a separator doesn't disturb the
    // striping: an item, a separator and an item get the normal and then the alternate style.
    const WM_STYLE_SET& style = (item_parity & 1) == 0 ? client_style : *alternate_item_style;
    auto* item =
        new WM_BUTTON(style, owner, call, x1, y1, x2, y2, text, nullptr, item_value, WM_BUTTON_CLICK);
    item->menu_item_mode = 1;
    // Items take focus in keyboard mode only; set_keyboard_mode() flips this later.
    item->accepts_focus = 0;
    if (item_grid->set_cell(0, row_count, item) == nullptr) {
        delete item;
        return nullptr;
    }
    ++row_count;
    ++item_parity;
    fit_to_items();
    return item;
}

// Appends a row whose cell is itself a menu button opening to the right, with a pop-up of its own
// that inherits this one's background, separator and arrow styles.
WM_MENU* WM_FLOATING_MENU::add_submenu(const char* text, bool separator) {
    if (text == nullptr || item_grid == nullptr) return nullptr;
    if (separator) add_separator();
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    item_grid->get_cell_position(0, row_count, x1, y1, x2, y2);
    const bool even = (item_parity & 1) == 0;
    const WM_STYLE_SET& style = even ? client_style : *alternate_item_style;
    // The submenu's first item takes the style of the row it hangs from and the stripes alternate
    // from there. The second style is kept by pointer in the submenu's pop-up, which is why it
    // refers to a style this pop-up holds or points to.
    const WM_STYLE_SET& other = even ? *alternate_item_style : client_style;
    auto* menu = new WM_MENU(x1, y1, x2, y2, style, text, WM_PLACE_RIGHT, background_style, &style, &other,
                             separator_style, scroll_up_style, scroll_down_style, nullptr);
    menu->accepts_focus = 0;
    // The link used for closing upwards: the menu button that owns this pop-up, or the pop-up
    // itself when it stands alone. close_parents() and close_parents_now() tell the two apart by
    // class bits.
    menu->parent_menu = owner_menu != nullptr ? static_cast<WM_SCREEN_OBJECT*>(owner_menu) : this;
    menu->kind = 2;
    if (item_grid->set_cell(0, row_count, menu) == nullptr) {
        delete menu;
        return nullptr;
    }
    ++row_count;
    ++item_parity;
    // Makes the submenu at least as wide as this grid. place_popup() then refits the submenu so
    // that the new minimum takes effect.
    menu->get_popup()->min_item_width = item_grid->width;
    menu->place_popup();
    fit_to_items();
    // The submenu has to start closed; false leaves this pop-up and its parents alone.
    menu->close_popup_now(false);
    return menu;
}

// A separator fills a row of its own and counts in row_count, so row numbers include separators.
void WM_FLOATING_MENU::add_separator() {
    if (item_grid == nullptr) return;
    WM_SCRIPT* line = nullptr;
    int32_t pitch = 3;
    if (separator_style != nullptr) {
        line = new WM_SCRIPT(*separator_style, 0, 0, 9, 2, "");
        // A styled separator is as tall as its skin image. With no image or a height of 0, the
        // grid's own row height is used; with no style at all, the row is 3 high.
        pitch = separator_style->get_skin_image(0) != nullptr
                    ? separator_style->get_skin_image(0)->get_strip_height()
                    : 0;
        if (pitch == 0) pitch = WM_GRID::get_grid_row_height(grid_style);
    } else {
        line = new WM_SCRIPT("", 0, 0, 9, 2, 255, -1, -1, 0xFF000000u, WM_NO_COLOUR, true, WM_LABEL_SUNKEN);
        line->shading = 4;
        line->shading_flags = 255;
        line->fill_background = 0;
        line->gap_top = line->gap_bottom = 0;
    }
    // The row height is changed just for the new row and set back to the normal pitch below,
    // whether or not the cell could be set, so later items keep their height.
    item_grid->set_row_height(pitch);
    if (item_grid->set_cell(0, row_count, line) == nullptr) {
        delete line;
    } else {
        ++row_count;
    }
    item_grid->set_row_height(row_pitch());
}

void WM_FLOATING_MENU::remove_all_items() {
    // The real items must be back in their cells first; otherwise the grid would clear out the
    // arrow buttons, which this class owns, and the displaced items would be left behind.
    put_back_displaced();
    if (item_grid != nullptr) item_grid->remove_all_rows(true);
    row_count = item_parity = 0;
    first_visible_row = 0;
    // With first at 0, a last row of -1 describes an empty range, so loops over the visible rows
    // do nothing.
    last_visible_row = -1;
    // Forgetting held keys and buttons keeps a release that comes after the clearing from being
    // read as a choice or a close.
    buttons_were_down = escape_was_down = return_was_down = 0;
}

// True for plain items. A submenu is built on a button, so the menu bit has to be ruled out as
// well. Note the argument order: get_cell takes the row first, set_cell the column first.
bool WM_FLOATING_MENU::row_is_item(int32_t row) const {
    const WM_SCREEN_OBJECT* cell = item_grid != nullptr ? item_grid->get_cell(row, 0) : nullptr;
    return cell != nullptr && (cell->class_bits & WM_CLASS_BUTTON) != 0 &&
           (cell->class_bits & WM_CLASS_MENU) == 0;
}

WM_BUTTON* WM_FLOATING_MENU::get_item(int32_t row) const {
    if (row < 0 || row >= row_count || item_grid == nullptr) return nullptr;
    // While an arrow covers a row, the grid cell holds the arrow, so the real item comes from the
    // displaced slot. Callers that go through get_item() need not care about scrolling.
    if (row == displaced_top_row && displaced_top_item != nullptr)
        return static_cast<WM_BUTTON*>(displaced_top_item);
    if (row == displaced_bottom_row && displaced_bottom_item != nullptr)
        return static_cast<WM_BUTTON*>(displaced_bottom_item);
    return row_is_item(row) ? static_cast<WM_BUTTON*>(item_grid->get_cell(row, 0)) : nullptr;
}

// --- Fitting and scrolling ---------------------------------------------------------------------

void WM_FLOATING_MENU::put_back_displaced() {
    if (item_grid == nullptr) return;
    // A non-null item pointer is what marks a row as covered; the row number beside it means
    // something just while that pointer is set. The arrow is detached, not deleted, so that it can
    // be used again.
    if (displaced_top_item != nullptr) {
        item_grid->detach_first_cell(displaced_top_row);
        item_grid->set_cell(0, displaced_top_row, displaced_top_item);
        displaced_top_item->show();
        displaced_top_item = nullptr;
    }
    if (displaced_bottom_item != nullptr) {
        item_grid->detach_first_cell(displaced_bottom_row);
        item_grid->set_cell(0, displaced_bottom_row, displaced_bottom_item);
        displaced_bottom_item->show();
        displaced_bottom_item = nullptr;
    }
}

void WM_FLOATING_MENU::apply_scroll() {
    if (item_grid == nullptr || item_grid->get_row_count() == 0) return;
    const WM_GRID_ROW* first = item_grid->get_row(first_visible_row);
    if (first == nullptr) return;
    // The scroll value runs backwards from the maximum. With rows 20 high, no spacing and
    // first_visible_row 3, the row's bottom is 80 and its top 60, so a maximum of 100 gives a
    // scroll value of 40.
    const int32_t top = first->bottom - first->height - item_grid->cell_style.y_spacing;
    item_grid->set_scroll_value(item_grid->scroll_position.to_int(PARAMETER::MAXIMUM) - top);
    item_grid->update_visible_rows();
}

// Recomputes everything that depends on the rows: width from the widest caption, height from the
// rows that fit the screen, then size, scroll, position and arrows, in that order. Call it after
// changing rows, title, min_item_width or first_visible_row.
void WM_FLOATING_MENU::fit_to_items() {
    if (item_grid == nullptr) return;
    const IMAGE& screen = wm_target();
    const WM_STYLE_SET& back = background_style;
    const int32_t sides =
        back.border_left_gap + back.border_right_gap + back.cell_left_gap + back.cell_right_gap;
    const WM_STYLE_SET& grid = item_grid->cell_style;
    int32_t widest = min_item_width + sides;
    if (title_label != nullptr) {
        const int32_t font_width = title_style.resolved_font_width(screen);
        widest =
            std::max<int32_t>(widest, get_style_text_width(title_style, title_label->get_text(), screen) +
                                          gap_or(title_style.border_left_gap, font_width / 2) +
                                          gap_or(title_style.border_right_gap, font_width / 2) +
                                          back.border_left_gap + back.border_right_gap);
    }
    const int32_t client_border = get_shading_border_width(client_style.shading_type);
    // Measures all rows and not just the visible ones, so the width stays the same while
    // scrolling. For a covered row, the real item is measured in place of the arrow.
    for (int32_t r = 0; r < row_count; ++r) {
        const WM_SCREEN_OBJECT* cell = item_grid->get_cell(r, 0);
        if (r == displaced_top_row && displaced_top_item != nullptr) cell = displaced_top_item;
        if (r == displaced_bottom_row && displaced_bottom_item != nullptr) cell = displaced_bottom_item;
        const char* caption = nullptr;
        if (cell != nullptr && (cell->class_bits & WM_CLASS_BUTTON) != 0) {
            caption = static_cast<const WM_BUTTON*>(cell)->get_text();
        } else if (cell != nullptr && (cell->class_bits & WM_CLASS_SCRIPT) != 0) {
            caption = static_cast<const WM_SCRIPT*>(cell)->get_text();
        }
        const int32_t text = get_style_text_width(client_style, caption, screen);
        widest =
            std::max(widest, text + gap_or(client_style.border_left_gap, client_border) +
                                 gap_or(client_style.border_right_gap, client_border) + grid.border_left_gap +
                                 grid.border_right_gap + grid.cell_left_gap + grid.cell_right_gap + sides);
    }
    int32_t total =
        back.border_top_gap + back.border_bottom_gap + grid.border_top_gap + grid.border_bottom_gap;
    if (title_label != nullptr) total += title_label->height + back.cell_top_gap;
    // Keeps the first row valid after rows have gone. An empty menu gets 0 here and -1 as its last
    // row.
    first_visible_row =
        static_cast<int16_t>(std::clamp<int32_t>(first_visible_row, 0, std::max(0, row_count - 1)));
    int32_t last = row_count - 1;
    for (int32_t r = first_visible_row; r < row_count; ++r) {
        const WM_GRID_ROW* row = item_grid->get_row(r);
        const int32_t h = row != nullptr ? row->height + grid.y_spacing : 0;
        // Rows are added while the total stays below the screen height. On a screen 100 high with
        // borders of 4 and rows of 20, rows 0 to 3 reach 84; row 4 would reach 104, above 99, so
        // row 3 is the last visible one.
        if (total + h > screen.get_height() - 1) {
            last = r - 1;
            // Steps back over separators at the end, so that the down arrow covers a button row
            // and not a line.
            while (last > first_visible_row && item_grid->get_cell(last, 0) != nullptr &&
                   (item_grid->get_cell(last, 0)->class_bits & WM_CLASS_BUTTON) == 0)
                --last;
            break;
        }
        total += h;
    }
    last_visible_row = static_cast<int16_t>(last);
    const int32_t new_width = widest;
    const int32_t new_height = total;
    WM_DIALOG::resize(new_width, new_height, false);
    const int32_t grid_width = width - sides;
    const int32_t grid_height = height - back.cell_bottom_gap - back.border_top_gap - back.border_bottom_gap -
                                (title_label != nullptr ? title_label->height + back.cell_top_gap : 0);
    // The grid is held to at least 2 by 2, however little the borders and title leave over.
    item_grid->resize(std::max(2, grid_width), std::max(2, grid_height));
    apply_scroll();
    // Pulls the pop-up back onto the screen: on a screen 640 wide, a pop-up 200 wide at x 500
    // moves to 440. One larger than the screen sits at 0.
    const int32_t nx = std::clamp<int32_t>(get_x(), 0, std::max(0, screen.get_width() - width));
    const int32_t ny = std::clamp<int32_t>(get_y(), 0, std::max(0, screen.get_height() - height));
    if (nx != get_x() || ny != get_y()) WM_DIALOG::move_to(nx, ny);
    // Comes last because the arrows go into the first and last visible rows worked out above.
    update_scroll_arrows();
}

// An arrow doesn't get a row of its own: it takes the cell of the first or last visible row, and
// the item found there waits in a displaced slot. When all rows fit, the items go back and no
// arrow is shown.
void WM_FLOATING_MENU::update_scroll_arrows() {
    const bool all_fit = first_visible_row == 0 && last_visible_row >= row_count - 1;
    if (all_fit) {
        put_back_displaced();
        return;
    }
    auto make_arrow = [this](bool up) {
        const WM_STYLE_SET* style = up ? scroll_up_style : scroll_down_style;
        if (style == nullptr) style = &client_style;
        const bool hidden = (style->extended_flags & SSEF_FM_HIDE_SCROLLING_ARROWS) != 0;
        // The callback receives this pop-up and 1 for up or 0 for down. The repeat flag lets a
        // held arrow go on scrolling.
        auto* arrow = new WM_BUTTON(*style, reinterpret_cast<intptr_t>(this), arrow_callback, 0, 0, 9, 9,
                                    hidden ? "" : (up ? "^" : "v"), nullptr, up ? 1 : 0,
                                    WM_BUTTON_PRESS | WM_BUTTON_REPEAT);
        arrow->kind = 2;
        // Arrows are made on first need, perhaps in the middle of keyboard mode, so they start
        // with the current mode's focus setting.
        arrow->accepts_focus = item_grid->keyboard_navigation;
        return arrow;
    };
    // Must come before new rows are covered. Otherwise the slots would be overwritten, the old
    // items lost and an arrow could be recorded as the displaced item.
    put_back_displaced();
    if (first_visible_row > 0) {
        if (scroll_up_button == nullptr) scroll_up_button = make_arrow(true);
        displaced_top_row = static_cast<uint16_t>(first_visible_row);
        displaced_top_item = item_grid->get_cell(first_visible_row, 0);
        item_grid->detach_first_cell(first_visible_row);
        item_grid->set_cell(0, first_visible_row, scroll_up_button);
        scroll_up_button->show();
    }
    if (last_visible_row < row_count - 1 && last_visible_row >= 0) {
        if (scroll_down_button == nullptr) scroll_down_button = make_arrow(false);
        displaced_bottom_row = static_cast<uint16_t>(last_visible_row);
        displaced_bottom_item = item_grid->get_cell(last_visible_row, 0);
        item_grid->detach_first_cell(last_visible_row);
        item_grid->set_cell(0, last_visible_row, scroll_down_button);
        scroll_down_button->show();
    }
}

// Moves the view by one row. The items go back first because the displaced rows belong to the old
// position; fit_to_items() then works out the last row and the arrows again.
void WM_FLOATING_MENU::scroll_rows(bool up) {
    put_back_displaced();
    if (up) {
        if (first_visible_row > 0) --first_visible_row;
        // Going up, separators are skipped until the first visible row is an item or a submenu, or
        // row 0 is reached. Going down moves one row at a time.
        while (first_visible_row > 0 && !row_is_item(first_visible_row) &&
               (item_grid->get_cell(first_visible_row, 0) == nullptr ||
                (item_grid->get_cell(first_visible_row, 0)->class_bits & WM_CLASS_MENU) == 0))
            --first_visible_row;
    } else if (last_visible_row < row_count - 1) {
        ++first_visible_row;
    }
    fit_to_items();
}

int32_t WM_FLOATING_MENU::arrow_callback(WM_SCREEN_OBJECT* arrow, intptr_t popup, intptr_t up) {
    auto* menu = reinterpret_cast<WM_FLOATING_MENU*>(popup);
    menu->scroll_rows(up != 0);
    // At the end of the list the arrow has just left the grid, so its held state is cleared to
    // stop the repeat.
    if ((up != 0 && menu->first_visible_row == 0) ||
        (up == 0 && menu->last_visible_row >= menu->row_count - 1)) {
        static_cast<WM_BUTTON*>(arrow)->reset_input_state();
    }
    return 0;
}

// --- Keyboard ------------------------------------------------------------------------------------

void WM_FLOATING_MENU::reset_navigation() {
    // Called before each opening through open_popup(). It wipes what was left from the last
    // showing, so old key and button states can't choose or close anything.
    for (int32_t r = 0; r < row_count; ++r) {
        WM_BUTTON* item = get_item(r);
        if (item != nullptr) item->reset_input_state();
    }
    buttons_were_down = escape_was_down = return_was_down = 0;
    was_visible = 0;
    type_time = 0;
    std::memset(typed_prefix, 0, sizeof typed_prefix);
    just_opened = 1;
    // The shortcut that opened the pop-up may still be down. It counts as held until monitor()
    // sees it released, and can close the pop-up only after that.
    shortcut_held = 1;
}

// Switches focus on or off for items, arrows and grid together. It goes through get_item(), so an
// item waiting under an arrow changes too.
void WM_FLOATING_MENU::set_keyboard_mode(bool on) {
    for (int32_t r = 0; r < row_count; ++r) {
        WM_BUTTON* item = get_item(r);
        if (item != nullptr) item->accepts_focus = on ? 1 : 0;
    }
    if (scroll_up_button != nullptr) scroll_up_button->accepts_focus = on ? 1 : 0;
    if (scroll_down_button != nullptr) scroll_down_button->accepts_focus = on ? 1 : 0;
    if (item_grid != nullptr) item_grid->keyboard_navigation = on ? 1 : 0;
}

// Looks at the cells as they stand now: an arrow with focus answers with the row it covers, and an
// item under an arrow isn't found. The null test keeps an empty cell from matching when nothing
// has focus.
int32_t WM_FLOATING_MENU::focused_row() const {
    for (int32_t r = 0; r < row_count; ++r) {
        if (item_grid->get_cell(r, 0) == wm_focus_object && wm_focus_object != nullptr) return r;
    }
    return -1;
}

// Scrolls until the row is visible and not under an arrow, then gives it focus. Out-of-range rows
// are clamped.
void WM_FLOATING_MENU::focus_and_show_row(int32_t row) {
    put_back_displaced();
    row = std::clamp<int32_t>(row, 0, std::max(0, row_count - 1));
    // Above the first shown row, or on it while the up arrow takes it: the row before it comes first.
    if (row < first_visible_row || (row == first_visible_row && row > 0))
        first_visible_row = static_cast<int16_t>(row > 0 ? row - 1 : 0);
    fit_to_items();
    // The last visible row counts as hidden while more rows follow, since the down arrow covers
    // it. With ten equal rows, 0 to 4 visible and row 6 wanted, the first row goes up to 3, which
    // makes 7 the last and leaves row 6 clear.
    while (row >= last_visible_row && last_visible_row < row_count - 1) {
        put_back_displaced();
        ++first_visible_row;
        fit_to_items();
    }
    // Read after the fitting, because before that the cell could still have been taken over by an
    // arrow.
    WM_SCREEN_OBJECT* cell = item_grid->get_cell(row, 0);
    if (cell != nullptr) cell->take_focus();
}

// --- Closing -------------------------------------------------------------------------------------

void WM_FLOATING_MENU::hide_all() {
    // Submenus are hidden before their parent, down through the whole tree, without the closing
    // step that close() goes through.
    for (int32_t r = 0; r < row_count; ++r) {
        WM_SCREEN_OBJECT* cell = item_grid->get_cell(r, 0);
        if (cell != nullptr && (cell->class_bits & WM_CLASS_MENU) != 0) {
            WM_FLOATING_MENU* sub = static_cast<WM_MENU*>(cell)->get_popup();
            if (sub != nullptr) sub->hide_all();
        }
    }
    hide(false, false);
}

// Submenu pop-ups usually lie outside this rectangle, so they are asked one by one. A hidden
// pop-up answers false for its whole branch.
bool WM_FLOATING_MENU::is_over_tree(int32_t px, int32_t py) {
    if (visible == 0) return false;
    if (contains_point(px, py)) return true;
    for (int32_t r = 0; r < row_count; ++r) {
        WM_SCREEN_OBJECT* cell = item_grid->get_cell(r, 0);
        if (cell == nullptr) continue;
        if (cell->is_over(px, py)) return true;
        if ((cell->class_bits & WM_CLASS_MENU) != 0) {
            WM_FLOATING_MENU* sub = static_cast<WM_MENU*>(cell)->get_popup();
            if (sub != nullptr && sub->is_over_tree(px, py)) return true;
        }
    }
    return false;
}

// Walks up from a submenu by hiding at once. With A holding submenu B and B holding submenu C, C's
// pop-up hides B's, and with whole_chain set B's then hides A's; a null owner ends the walk.
void WM_FLOATING_MENU::close_parents_now(bool whole_chain) {
    WM_SCREEN_OBJECT* owner = owner_menu != nullptr ? owner_menu->parent_menu : nullptr;
    if (owner == nullptr) return;
    if ((owner->class_bits & WM_CLASS_FLOATING_MENU) == 0 && (owner->class_bits & WM_CLASS_MENU) != 0) {
        auto* menu = static_cast<WM_MENU*>(owner);
        menu->close_popup_now(whole_chain);
        menu->reset_input_state();
    } else if ((owner->class_bits & WM_CLASS_FLOATING_MENU) != 0) {
        auto* parent = static_cast<WM_FLOATING_MENU*>(owner);
        parent->hide_all();
        if (whole_chain) parent->close_parents_now(true);
    }
}

// The same walk as close_parents_now(), but through close(), with a free-standing parent passing
// on whether it is to be kept.
void WM_FLOATING_MENU::close_parents(bool whole_chain) {
    WM_SCREEN_OBJECT* owner = owner_menu != nullptr ? owner_menu->parent_menu : nullptr;
    if (owner == nullptr) return;
    if ((owner->class_bits & WM_CLASS_FLOATING_MENU) == 0 && (owner->class_bits & WM_CLASS_MENU) != 0) {
        auto* menu = static_cast<WM_MENU*>(owner);
        menu->close_popup(whole_chain);
        menu->reset_input_state();
    } else if ((owner->class_bits & WM_CLASS_FLOATING_MENU) != 0) {
        auto* parent = static_cast<WM_FLOATING_MENU*>(owner);
        parent->close(parent->keep == 0);
        if (whole_chain) parent->close_parents(true);
    }
}

// Leaves without a choice and takes all the parents along. A kept pop-up will be opened again, so
// its navigation state is cleared here.
void WM_FLOATING_MENU::close_like_escape() {
    close(keep == 0);
    if (keep != 0) reset_navigation();
    close_parents(true);
}

// Hides the tree and its parents at once after a choice. Where the pop-up isn't to be kept, it
// only sets a request here, which the next monitor() call answers with 4, so the object stays
// whole while the current call finishes.
void WM_FLOATING_MENU::hide_after_choice() {
    hide_all();
    close_parents_now(true);
    if (close_deletes != 0) close_requested = 1;
    if (owner_menu != nullptr) {
        owner_menu->reset_input_state();
        owner_menu->show();
    }
}

// --- Per frame -------------------------------------------------------------------------------------

int32_t WM_FLOATING_MENU::monitor() {
    // Each call goes through navigation keys, type-ahead, the dialog's own monitor and then the
    // closing tests. Those tests act on a key or button going up, by comparing it with the state
    // stored at the end of the previous call.
    const KEY_QUEUE key_queue_user;
    if (close_requested != 0) return 4;
    // Catches a showing that didn't go through reset_navigation(), such as a switch between ring
    // menus, so the opening click is ignored there as well.
    if ((visible != 0) != (was_visible != 0)) {
        was_visible = visible;
        if (visible != 0) {
            shortcut_held = 1;
            just_opened = 1;
        }
    }
    if (visible == 0) return 0;

    const int32_t key = input_state.last_key;
    const bool navigation_key = key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT ||
                                key == VK_PRIOR || key == VK_NEXT || key == VK_HOME || key == VK_END;
    if (item_grid != nullptr && navigation_key && item_grid->keyboard_navigation == 0) {
        // The first navigation key is used up by turning keyboard mode on and focusing the first
        // visible row; it doesn't move the focus any further.
        input_state.last_key = -1;
        set_keyboard_mode(true);
        if (focused_row() < 0) focus_and_show_row(first_visible_row);
    } else if (item_grid != nullptr && item_grid->keyboard_navigation != 0) {
        const int32_t focus = focused_row();
        if (focus >= 0 && (key == VK_PRIOR || key == VK_NEXT || key == VK_HOME || key == VK_END)) {
            input_state.last_key = -1;
            // With rows 0 to 9 visible of 30, a page is 9: from row 4, page down aims at 4 + 9 - 1
            // = 12 and page up at 0.
            const int32_t page = last_visible_row - first_visible_row;
            int32_t target = focus;
            // A page step that lands on a row under a scroll arrow goes one row further back (up) or on
            // (down).
            if (key == VK_PRIOR) {
                target = std::max(0, focus - page);
                if (displaced_bottom_item != nullptr && target == displaced_bottom_row)
                    target = std::max(0, target - 1);
            }
            if (key == VK_NEXT) {
                target = std::min<int32_t>(row_count - 1, focus + page - 1);
                if (displaced_top_item != nullptr && target == displaced_top_row)
                    target = std::min<int32_t>(row_count - 1, target + 1);
            }
            if (key == VK_HOME) target = 0;
            if (key == VK_END) target = row_count - 1;
            focus_and_show_row(target);
        } else if (wm_focus_object != nullptr &&
                   (wm_focus_object == scroll_up_button || wm_focus_object == scroll_down_button)) {
            // When focus lands on an arrow, it moves on to the row beneath it, and
            // focus_and_show_row() scrolls that row into the clear.
            const int32_t row =
                wm_focus_object == scroll_up_button ? displaced_top_row : displaced_bottom_row;
            focus_and_show_row(row);
        }
    }

    if (!KEY_QUEUE::is_empty()) {
        const char typed = KEY_QUEUE::pop_char();
        const uint32_t now = get_tick_count();
        const size_t length = std::strlen(typed_prefix);
        // A type_time of 0 means nothing has been typed yet. The unsigned subtraction still gives
        // the right gap when the tick count wraps round.
        if (type_time == 0 || now - type_time > TYPE_AHEAD_MS) {
            typed_prefix[0] = typed;
            typed_prefix[1] = '\0';
        } else if (length < 5) {
            // The prefix stops at five characters plus the terminator. Later ones are dropped, yet
            // still renew the time, so the same prefix is searched again.
            typed_prefix[length] = typed;
            typed_prefix[length + 1] = '\0';
        }
        // A tick of exactly 0 is stored as 1, because 0 is taken to mean "nothing typed".
        type_time = now == 0 ? 1 : now;
        // The search begins after the focused row, wraps round and tries that row last. Typing the
        // same letter again after a pause thus steps to the next match, while a longer prefix can
        // still settle on the current row.
        const int32_t start = std::max(0, focused_row() + 1);
        const size_t prefix_length = std::strlen(typed_prefix);
        for (int32_t step = 0; step < row_count; ++step) {
            const int32_t r = (start + step) % row_count;
            WM_BUTTON* item = get_item(r);
            if (item == nullptr) continue;
            const char* caption = item->get_text();
            bool matches = std::strlen(caption) >= prefix_length;
            for (size_t i = 0; matches && i < prefix_length; ++i)
                matches = std::tolower(static_cast<unsigned char>(caption[i])) ==
                          std::tolower(static_cast<unsigned char>(typed_prefix[i]));
            if (!matches) continue;
            // Has to come before the focusing, since items don't accept focus outside keyboard
            // mode.
            set_keyboard_mode(true);
            focus_and_show_row(r);
            break;
        }
    }

    // The pop-up's own shortcut closes it like escape, but only after it has been released once
    // since opening.
    const bool escape = is_key_down(VK_ESCAPE) || (shortcut_held == 0 && key_held(shortcut_key));
    const bool enter = is_key_down(VK_RETURN);
    const uint32_t buttons = input_state.mouse_buttons & (MOUSE_BUTTON_LEFT | MOUSE_BUTTON_RIGHT);
    const int32_t px = input_state.mouse_x;
    const int32_t py = input_state.mouse_y;

    // The button state is altered for the contents alone and restored after the dialog's monitor,
    // so objects handled later see the true state.
    const uint32_t saved_buttons = input_state.mouse_buttons;
    if (just_opened != 0) {
        // The click that opened the pop-up is not a choice: its contents see the button up.
        input_state.mouse_buttons &= ~MOUSE_BUTTON_LEFT;
        input_state.left_up_time = get_time_seconds();
    }
    // The title can't be dragged until the opening click has been released.
    draggable = title_draggable != 0 && just_opened == 0 ? 1 : 0;
    // Saved and restored because one pop-up's monitor may run inside another's; code called from
    // within sees the innermost one.
    WM_FLOATING_MENU* previous_popup = wm_current_popup;
    wm_current_popup = this;
    const int32_t result = WM_DIALOG::monitor();
    wm_current_popup = previous_popup;
    input_state.mouse_buttons = saved_buttons;

    // These tests come after the dialog's monitor, so the contents have had their turn with the
    // input before the pop-up hides.
    if (!escape && escape_was_down != 0) {
        close_like_escape();
    } else if (!enter && return_was_down != 0) {
        // Enter counts as a choice when an item has focus; with nothing focused it closes the
        // pop-up like escape.
        if (focused_row() >= 0 && row_is_item(focused_row())) {
            hide_after_choice();
        } else {
            close_like_escape();
        }
    } else if (just_opened == 0 && buttons == 0 && buttons_were_down != 0 && !is_over_title(px, py)) {
        bool over_item = false;
        for (int32_t r = first_visible_row; r <= last_visible_row && r < row_count; ++r) {
            WM_SCREEN_OBJECT* cell = item_grid->get_cell(r, 0);
            if (row_is_item(r) && cell != nullptr && cell != scroll_up_button && cell != scroll_down_button &&
                cell->is_over(px, py))
                over_item = true;
        }
        // A release over an item is a choice and one outside the whole tree closes everything.
        // Anywhere else inside, such as on a separator, it leaves the menu open.
        if (over_item) {
            hide_after_choice();
        } else if (!is_over_tree(px, py)) {
            close_like_escape();
        }
    }
    // Cleared after the tests above, so the release that ends the opening click is itself passed
    // over.
    if (buttons == 0) just_opened = 0;
    if (!key_held(shortcut_key)) shortcut_held = 0;
    buttons_were_down = buttons != 0 ? 1 : 0;
    escape_was_down = escape ? 1 : 0;
    return_was_down = enter ? 1 : 0;
    return result;
}

// --- Drop-down menus -------------------------------------------------------------------------------

WM_MENU::WM_MENU(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const WM_STYLE_SET& button_style,
                 const char* caption, int32_t where, const WM_STYLE_SET& popup_style,
                 const WM_STYLE_SET* item_style, const WM_STYLE_SET* alternate_style,
                 const WM_STYLE_SET* separator_style, const WM_STYLE_SET* scroll_up_style,
                 const WM_STYLE_SET* scroll_down_style, const WM_DIALOG_ANIMATION* popup_animation)
    : WM_BUTTON(button_style, 0, toggle, x0, y0, x1, y1, caption, nullptr, 0, WM_BUTTON_PRESS) {
    // The base constructor is given 0 as the owner; the button's own address goes in here because
    // toggle() needs it to find its menu.
    user_data = reinterpret_cast<intptr_t>(this);
    class_bits |= WM_CLASS_MENU;
    placement = where;
    popup_x_spacing = std::max<int16_t>(button_style.x_spacing, 0);
    popup_y_spacing = std::max<int16_t>(button_style.y_spacing, 0);
    // Lives only until the constructor ends and fills in for a missing item style, with colours
    // and font taken from the pop-up's style. It must not be handed on as the alternate style,
    // which is kept by pointer.
    WM_STYLE_SET fallback;
    if (item_style == nullptr) {
        fallback.fg_colour = popup_style.fg_colour;
        fallback.bg_colour = popup_style.bg_colour;
        fallback.highlight_colour = popup_style.highlight_colour;
        fallback.highlight_text_colour = popup_style.highlight_text_colour;
        fallback.font_id = popup_style.font_id;
        fallback.font_x_sz = popup_style.font_x_sz;
        fallback.font_y_sz = popup_style.font_y_sz;
        fallback.drawing_flags = SSF_LEFT_JUSTIFY_TEXT;
        fallback.extended_flags = SSEF_AUTO_DEPRESS;
        item_style = &fallback;
    }
    // The pop-up is built without a title, can't be dragged and is kept when closed, since the
    // same one is shown at each opening.
    popup = new WM_FLOATING_MENU(&popup_style, nullptr, x, y, &popup_style, item_style, alternate_style,
                                 false, true, separator_style, scroll_up_style, scroll_down_style,
                                 popup_animation != nullptr ? popup_animation : &DROP_DOWN_ANIMATION);
    popup->owner_menu = this;
    popup->hide(false, false);
    update_min_item_width();
    // Any other mode leaves kind as it was. Kind 2 matters in animate(), where the pop-up closes
    // once the mouse leaves it.
    if (wm_menu_mode == 1) {
        kind = 0;
    } else if (wm_menu_mode == 2) {
        kind = 2;
    }
    place_popup();
}

WM_MENU::~WM_MENU() {
    // Leaving the ring first keeps the neighbouring menus from pointing at a deleted one.
    leave_ring();
    if (popup != nullptr) {
        // The pop-up may still be open, so it comes off the top-level list before it is destroyed.
        // Clearing owner_menu keeps its teardown from reaching back into this button.
        auto it = std::find(wm_top_level_list.begin(), wm_top_level_list.end(), popup);
        if (it != wm_top_level_list.end()) wm_top_level_list.erase(it);
        popup->owner_menu = nullptr;
        popup->keep = 0;
        wm_destroy_object(popup);
        popup = nullptr;
    }
}

// Makes the pop-up at least as wide as its button. Width 120 with borders of 2 and cell gaps of 3
// on each side gives 110, and fit_to_items() adds the 10 back. A negative result becomes 0.
void WM_MENU::update_min_item_width() {
    if (popup == nullptr) return;
    const WM_STYLE_SET& back = popup->background_style;
    popup->min_item_width = static_cast<int16_t>(std::max(
        0, width - back.border_left_gap - back.border_right_gap - back.cell_left_gap - back.cell_right_gap));
}

WM_BUTTON* WM_MENU::add_item(const char* text, intptr_t item_value, WM_CALLBACK call, intptr_t owner,
                             bool separator) {
    if (popup == nullptr) return nullptr;
    WM_BUTTON* item = popup->add_item(call, owner, item_value, separator, text);
    // A new row can change the pop-up's size, and a pop-up above or to the left is positioned from
    // its far edge, so it has to be placed again.
    place_popup();
    return item;
}

WM_MENU* WM_MENU::add_submenu(const char* text, bool separator) {
    if (popup == nullptr) return nullptr;
    WM_MENU* menu = popup->add_submenu(text, separator);
    place_popup();
    return menu;
}

void WM_MENU::place_popup() {
    if (popup == nullptr) return;
    const IMAGE& screen = wm_target();
    const int32_t screen_w = screen.get_width();
    const int32_t screen_h = screen.get_height();
    // Each pass places the pop-up, fits it and checks its side; a flip needs another pass to move
    // it. The limit ends the loop even if the sides keep trading places.
    for (int32_t guard = 0; guard < 4; ++guard) {
        const int32_t pw = popup->width;
        const int32_t ph = popup->height;
        switch (placement) {
            case WM_PLACE_ABOVE:
                popup->move_to(x, y - popup_y_spacing - ph);
                break;
            case WM_PLACE_LEFT:
                popup->move_to(x - popup_x_spacing - pw, y);
                break;
            case WM_PLACE_RIGHT:
                popup->move_to(x + width + popup_x_spacing, y);
                break;
            default:
                popup->move_to(x, y + height + popup_y_spacing);
                break;
        }
        // Fitting may change the size or pull the pop-up onto the screen, so the room on each side
        // is worked out afterwards from the new size.
        popup->fit_to_items();
        const int32_t below_end = y + height + popup_y_spacing + popup->height;
        const int32_t above_start = y - popup_y_spacing - popup->height;
        const int32_t left_start = x - popup_x_spacing - popup->width;
        const int32_t right_end = x + width + popup_x_spacing + popup->width;
        int32_t flipped = placement;
        // Flips only when the other side has room. On a screen 480 high, a button at y 440, 20
        // high, with a 100 high pop-up and no spacing would end at 560, while above it starts at
        // 340, so it goes above.
        if (placement == WM_PLACE_BELOW && below_end > screen_h - 1 && above_start > 0)
            flipped = WM_PLACE_ABOVE;
        if (placement == WM_PLACE_ABOVE && above_start < 0 && below_end < screen_h - 1)
            flipped = WM_PLACE_BELOW;
        if (placement == WM_PLACE_LEFT && left_start < 0 && right_end < screen_w - 1)
            flipped = WM_PLACE_RIGHT;
        if (placement == WM_PLACE_RIGHT && right_end > screen_w - 1 && left_start > 0)
            flipped = WM_PLACE_LEFT;
        if (flipped == placement) break;
        // The new side is stored in the menu, so later placements start from it and not from the
        // side first asked for.
        placement = flipped;
    }
}

void WM_MENU::open_popup() {
    if (popup == nullptr) return;
    add_top_level_object(popup, false);
    // Done before showing, so that the click or shortcut that opens the pop-up isn't taken as a
    // choice or a close.
    popup->reset_navigation();
    popup->show();
    place_popup();
    is_open = 1;
}

int32_t WM_MENU::toggle(WM_SCREEN_OBJECT*, intptr_t self, intptr_t) {
    auto* menu = reinterpret_cast<WM_MENU*>(self);
    WM_FLOATING_MENU* popup = menu->popup;
    if (popup == nullptr) return 0;
    // Counts as open only when it is listed, drawn and visible; in any other state a press opens
    // it.
    if (wm_is_top_level_object(popup) && popup->drawn != 0 && popup->visible != 0) {
        popup->close(false);
        return 0;
    }
    menu->open_popup();
    return 0;
}

// Hides the pop-up and its submenus at once; with whole_chain the parents follow. The button's
// input state is reset so that the next press starts afresh.
void WM_MENU::close_popup_now(bool whole_chain) {
    if (popup == nullptr) return;
    popup->hide_all();
    if (whole_chain) popup->close_parents_now(true);
    reset_input_state();
}

// Like close_popup_now(), but through close(), with false because the menu goes on using its
// pop-up.
void WM_MENU::close_popup(bool whole_chain) {
    if (popup == nullptr) return;
    popup->close(false);
    if (whole_chain) popup->close_parents(true);
    reset_input_state();
}

void WM_MENU::hide(bool top_level, bool hide_children) {
    WM_BUTTON::hide(top_level, hide_children);
    if (popup != nullptr) popup->hide_all();
}

int32_t WM_MENU::monitor() {
    // The pop-up can hide itself after a choice, so the button notices it here, takes it off the
    // top-level list and becomes ready to open again.
    if (is_open != 0 && popup != nullptr && popup->visible == 0) {
        auto it = std::find(wm_top_level_list.begin(), wm_top_level_list.end(), popup);
        if (it != wm_top_level_list.end()) {
            wm_top_level_list.erase(it);
            invalidate();
        }
        is_open = 0;
    }
    return WM_BUTTON::monitor();
}

int32_t WM_MENU::animate(bool top_level) {
    const int32_t result = WM_BUTTON::animate(top_level);
    if (result != 0) return result;
    if (is_open == 0 || popup == nullptr || popup->visible == 0) return 0;
    // Waits until the pop-up has reached its final place and opacity; the mouse is not tested
    // against one that is still moving.
    if (popup->alpha != popup->target_alpha || popup->x != popup->target_x || popup->y != popup->target_y)
        return 0;
    const int32_t px = input_state.mouse_x;
    const int32_t py = input_state.mouse_y;
    if (is_over(px, py) || popup->is_over_tree(px, py)) return 0;
    WM_MENU* other = find_ring_menu_at(px, py);
    if (other == nullptr || other->enabled == 0) {
        // Off the menu and its tree, with no enabled ring neighbour under the mouse, only kind 2
        // closes; other kinds stay open.
        if (kind == 2) {
            close_popup(false);
            reset_input_state();
        }
        return 0;
    }
    if (other == this) return 0;
    // Moving onto another menu of the ring switches the open pop-up without a click. This menu's
    // is_open is left alone here, because its monitor() clears it on seeing the pop-up hidden.
    popup->hide_all();
    reset_input_state();
    other->place_popup();
    other->popup->hide(false, false);
    other->popup->instant_close = 1;
    // Adds the pop-up only if it isn't listed yet, which avoids a second entry for one that was
    // hidden but not yet taken off.
    if (!wm_is_top_level_object(other->popup)) other->add_top_level_object(other->popup, false);
    other->popup->show();
    other->is_open = 1;
    // Set by hand because the neighbour opens without a press of its own.
    other->pressed = 1;
    other->show();
    return 0;
}

void WM_MENU::move_to(int32_t nx, int32_t ny) {
    if (nx == x && ny == y) return;
    WM_BUTTON::move_to(nx, ny);
    place_popup();
}

void WM_MENU::resize(int32_t nw, int32_t nh, bool children) {
    if (nw == width && nh == height) return;
    // Noted before the resize so that a pop-up that was open can be shown again at its new size.
    const bool was_visible = popup != nullptr && popup->visible != 0;
    WM_BUTTON::resize(nw, nh, children);
    update_min_item_width();
    if (popup != nullptr) {
        popup->fit_to_items();
        if (was_visible) popup->show();
    }
    place_popup();
}

void WM_MENU::set_layer(int16_t new_layer) {
    // The layer is passed on only while the pop-up isn't a top-level object.
    if (popup != nullptr && !wm_is_top_level_object(popup)) popup->set_layer(new_layer);
    WM_BUTTON::set_layer(new_layer);
}

void WM_MENU::set_shortcut_key(int32_t key) {
    WM_BUTTON::set_shortcut_key(key);
    // The pop-up gets the same key, so the shortcut that opens the menu also closes it.
    if (popup != nullptr) popup->shortcut_key = key;
}

// Rings are circular and linked both ways, and a lone menu has null links. The menu goes in just
// before the other: C joining A in a ring of A and B gives A, B, C.
void WM_MENU::join_ring(WM_MENU* other) {
    if (other == nullptr || other == this) return;
    // Must come before the other menu's links are read, since leaving a ring of two also sets the
    // partner's links to null.
    leave_ring();
    if (other->ring_next == nullptr) {
        other->ring_next = other->ring_prev = this;
        ring_next = ring_prev = other;
        return;
    }
    WM_MENU* before = other->ring_prev;
    before->ring_next = this;
    ring_prev = before;
    ring_next = other;
    other->ring_prev = this;
}

void WM_MENU::leave_ring() {
    if (ring_next == nullptr) return;
    // Equal links mean a ring of two, so the one left behind becomes a lone menu with null links
    // and not a ring of one.
    if (ring_next == ring_prev) {
        ring_next->ring_next = ring_next->ring_prev = nullptr;
    } else {
        ring_prev->ring_next = ring_next;
        ring_next->ring_prev = ring_prev;
    }
    ring_next = ring_prev = nullptr;
}

// Starts with this menu and may return it, which animate() takes as no switch. A menu without a
// ring gives null even when the mouse is over it.
WM_MENU* WM_MENU::find_ring_menu_at(int32_t px, int32_t py) {
    if (ring_next == nullptr) return nullptr;
    WM_MENU* menu = this;
    do {
        if (menu->is_over(px, py)) return menu;
        menu = menu->ring_next;
    } while (menu != nullptr && menu != this);
    return nullptr;
}

bool WM_MENU::is_over_menu_or_popup(int32_t px, int32_t py) {
    return is_over(px, py) || (popup != nullptr && popup->is_over_tree(px, py));
}

// --- List boxes --------------------------------------------------------------------------------------

WM_LIST_BOX::WM_LIST_BOX(const WM_STYLE_SET& item_style, const WM_STYLE_SET& popup_style,
                         const WM_STYLE_SET& button_style, const WM_STYLE_SET* alternate_style, int32_t x1,
                         int32_t y1, int32_t x2, int32_t y2, WM_CALLBACK change, intptr_t change_user,
                         intptr_t change_argument)
    : WM_MENU(x1, y1, x2, y2, button_style, "", WM_PLACE_BELOW, popup_style, &item_style, alternate_style,
              nullptr, nullptr, nullptr, nullptr),
      change_callback(change),
      change_user_data(change_user),
      change_value(change_argument) {
    // The change callback isn't attached to the items: they call item_callback(), which records
    // the row, and monitor() makes the report.
    class_bits |= WM_CLASS_LIST_BOX;
}

WM_BUTTON* WM_LIST_BOX::add_item(const char* text, intptr_t item_value, bool separator) {
    if (text == nullptr || popup == nullptr) return nullptr;
    // Separators are counted so that an index equals the pop-up's row: two items with a separator
    // between them have indices 0 and 2.
    if (separator) ++item_count;
    WM_BUTTON* item =
        popup->add_item(item_callback, reinterpret_cast<intptr_t>(this), item_value, separator, text);
    place_popup();
    if (item == nullptr) {
        if (separator) --item_count;
        return nullptr;
    }
    // If the new row or the separator before it is the selected one, the caption is brought up to
    // date at once. This is tested before item_count moves past the new row.
    if (selected_index == item_count || (separator && selected_index == item_count - 1)) show_selected_item();
    ++item_count;
    return item;
}

void WM_LIST_BOX::remove_all_items() {
    if (popup != nullptr) popup->remove_all_items();
    item_count = 0;
    // Both become -1, so monitor() sees no difference and doesn't report the clearing as a change.
    selected_index = reported_index = -1;
    selected_value = 0;
}

// Ignores an empty list and an unchanged index, and clamps the rest: with 5 rows, 9 becomes 4.
void WM_LIST_BOX::select_index(int32_t index, bool quiet) {
    if (item_count <= 0) return;
    index = std::clamp<int32_t>(index, 0, item_count - 1);
    if (index == selected_index) return;
    selected_index = static_cast<int16_t>(index);
    show_selected_item();
    if (visible != 0) show();
    user_changed = quiet ? 0 : 1;
    // A quiet change is marked as already reported. Otherwise the two indices differ, and the next
    // monitor() call runs the callback.
    if (quiet) reported_index = selected_index;
}

// The first row with the value wins; separators are passed over, and an unknown value leaves the
// selection as it is.
void WM_LIST_BOX::select_value(intptr_t wanted, bool quiet) {
    for (int32_t r = 0; r < item_count; ++r) {
        WM_BUTTON* item = popup->get_item(r);
        if (item != nullptr && item->value == wanted) {
            select_index(r, quiet);
            return;
        }
    }
}

void WM_LIST_BOX::show_selected_item() {
    WM_BUTTON* item = popup != nullptr ? popup->get_item(selected_index) : nullptr;
    // With no selection, or a separator's row selected, the caption goes blank and selected_value
    // keeps its last value.
    if (item == nullptr) {
        set_text_fitted("");
        return;
    }
    selected_value = item->value;
    if (show_item_image != 0 && item->icon.get_width() > 0) set_image(item->icon);
    set_text_fitted(item->get_text());
}

int32_t WM_LIST_BOX::item_callback(WM_SCREEN_OBJECT* item, intptr_t list_box, intptr_t) {
    auto* box = reinterpret_cast<WM_LIST_BOX*>(list_box);
    for (int32_t r = 0; r < box->item_count; ++r) {
        // The row is found by comparing pointers through get_item(), so this also works while rows
        // are scrolled or covered by arrows. Choosing the current row again reports nothing.
        if (box->popup->get_item(r) != item) continue;
        if (r == box->selected_index) return 0;
        box->selected_index = static_cast<int16_t>(r);
        box->show_selected_item();
        if (box->visible != 0) box->show();
        box->user_changed = 1;
        return 0;
    }
    return 0;
}

void WM_LIST_BOX::resize(int32_t nw, int32_t nh, bool children) {
    if (nw == width && nh == height) return;
    WM_MENU::resize(nw, nh, children);
    // The caption was fitted to the old width, so the next monitor() fits it again even though the
    // selection is the same.
    needs_refresh = 1;
}

int32_t WM_LIST_BOX::monitor() {
    int32_t result = WM_MENU::monitor();
    if (result != 0) return result;
    const bool over = is_over(input_state.mouse_x, input_state.mouse_y);
    if (over && mouse_was_over != 0) {
        // The wheel counts only if the mouse was already over the box in the previous call.
        // Positive clicks go to lower indices and stop at the end: from index 2, three clicks give
        // -1, clamped to 0.
        if (input_state.wheel_clicks != 0) {
            const int32_t notches = input_state.wheel_clicks;
            input_state.wheel_clicks = 0;
            select_index(selected_index - notches, false);
        }
    } else if (over) {
        // Clicks that arrive in the same call as the mouse are thrown away, so a wheel turn begun
        // elsewhere doesn't change the selection.
        input_state.wheel_clicks = 0;
    }
    mouse_was_over = over ? 1 : 0;
    if (selected_index == reported_index && needs_refresh == 0) return 0;
    needs_refresh = 0;
    show_selected_item();
    if (selected_index != reported_index) {
        if (user_changed != 0 && change_callback != nullptr) {
            const uint8_t saved = left_was_down;
            // Holds the left button state at "down" while the callback runs and restores it
            // afterwards. The callback's result becomes the result of this call.
            left_was_down = 1;
            result = change_callback(this, change_user_data, change_value);
            left_was_down = saved;
        }
        // Read after the callback, so a selection made inside it counts as reported and doesn't
        // set off a second call.
        reported_index = selected_index;
    }
    return result;
}
