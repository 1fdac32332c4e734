// The panel frame of pages and the framed grids.
#include "framework/panel_frame.h"

#include <algorithm>

#include "framework/wexo_style_sets.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "zirk/input_state.h"
#include "zirk/text_draw.h"

namespace {

// Captions, titles and prefixes are kept to 255 characters: a long main and sub caption are cut.
std::string limited(const std::string& text) {
    return text.size() > PANEL_FRAME_TEXT_LIMIT ? text.substr(0, PANEL_FRAME_TEXT_LIMIT) : text;
}

// Both ids must agree: tabs that share an id are told apart by second_id alone, and
// init_panel_frame_tab gives -1 there until a caller sets another.
bool same_ids(const PANEL_FRAME_TAB& tab, int32_t id, int32_t second_id) {
    return tab.id == id && tab.second_id == second_id;
}

}  // namespace

// Sets each field of the record, so one that is used again keeps no second id or flashing from
// before. A null caption becomes an empty one.
void init_panel_frame_tab(PANEL_FRAME_TAB& tab, const char* caption, bool is_sub_tab, int32_t id) {
    tab.caption = limited(caption != nullptr ? caption : "");
    tab.is_sub_tab = is_sub_tab ? 1 : 0;
    tab.id = id;
    tab.second_id = -1;
    tab.flashing = 0;
}

const WM_STYLE_SET& PANEL_FRAME::style(const char* name) const {
    return get_style_set(style_prefix.c_str(), name, *skin);
}

// Takes a position relative to the background and turns a size into a far corner, so w = 40 ends
// at 39. A negative size goes on as -1, meaning that none is given. A width of 0 has no corner of
// its own, so it is set on the label afterwards.
WM_SCRIPT* PANEL_FRAME::piece(const char* style_name, int32_t px, int32_t py, int32_t w, int32_t h) {
    auto* label = new WM_SCRIPT(style(style_name), 0, 0, w < 0 ? -1 : std::max(0, w - 1), h < 0 ? -1 : h - 1, "");
    if (w == 0) label->width = 0;
    label->move_to(px, py);
    background->WM_SCREEN_OBJECT::add_child(label, true);
    return label;
}

// A click hands on_tab_click this frame and the tab's id. The second id travels in
// right_click_user_data, where on_tab_click reads it from the button, and so open_tab_menu has to
// find the frame through the button's user_data.
WM_BUTTON* PANEL_FRAME::tab_button(const PANEL_FRAME_TAB& tab, const char* style_name, int32_t px, int32_t py) {
    auto* button = new WM_BUTTON(style(style_name), reinterpret_cast<intptr_t>(this), on_tab_click, 0, 0, -1, -1,
                                 tab.caption.c_str(), nullptr, tab.id, WM_BUTTON_CLICK);
    button->move_to(px, py);
    button->right_click_callback = open_tab_menu;
    button->right_click_mode = 1;
    button->right_click_user_data = tab.second_id;
    button->right_click_value = 0;
    background->WM_SCREEN_OBJECT::add_child(button, true);
    if (tab.flashing != 0) button->set_flashing(true);
    tab_buttons.push_back(button);
    return button;
}

// Builds the frame from top to bottom, as the rows are placed by the measured sizes of pieces
// already made. tab_records is kept as a pointer, not copied, and its ids can be rewritten here
// and in on_tab_click, so the array must live as long as the frame.
PANEL_FRAME::PANEL_FRAME(SKIN_HOLDER& skin_registry, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* title,
                         PANEL_FRAME_TAB* tab_records, int32_t count, int32_t selected, uint8_t frame_options,
                         const char* prefix, WM_CALLBACK call, intptr_t data)
    : WM_SCREEN_OBJECT(true, call, data, 0) {
    class_bits |= WM_CLASS_PANEL;
    x = static_cast<int16_t>(x1);
    y = static_cast<int16_t>(y1);
    width = static_cast<int16_t>(x2 - x1 + 1);
    height = static_cast<int16_t>(y2 - y1 + 1);
    // skin and style_prefix have to be set before the first style() or piece() call, which look
    // styles up through both.
    skin = &skin_registry;
    tabs = tab_records;
    // A null array counts as no tabs whatever count says, so the code below can test tab_count
    // alone before it reads tabs.
    tab_count = tabs != nullptr ? count : 0;
    selected_id = selected;
    options = frame_options;
    style_prefix = limited(prefix != nullptr ? prefix : "");

    const auto constant = [this](const char* name) {
        return static_cast<int32_t>(static_cast<uint16_t>(get_skin_constant(name, *skin)));
    };
    const int32_t main_start = constant("PANEL_FRAME_MAIN_TAB_START_X");
    const int32_t main_gap = constant("PANEL_FRAME_MAIN_TAB_X_GAP");
    const int32_t sub_start = constant("PANEL_FRAME_SUB_TAB_START_X");
    const int32_t sub_gap = constant("PANEL_FRAME_SUB_TAB_X_GAP");

    // The ground covers the frame; the pieces inside it are laid out over one pixel more each way, inside
    // the ground's gaps.
    background = new WM_SCRIPT(style("PANEL_FRAME_BACKGROUND"), 0, 0, width - 1, height - 1, "");
    // The base class is called by name because this class's own add_child passes objects to
    // centre_holder, which is still null here, and the background would be dropped.
    WM_SCREEN_OBJECT::add_child(background, true);
    const int32_t L = background->gap_left, R = background->gap_right;
    const int32_t T = background->gap_top, B = background->gap_bottom;
    const int32_t W = background->width + 1, H = background->height + 1;

    WM_SCRIPT* first = piece(tab_count != 0 ? "PANEL_FRAME_TOP_FIRST" : "PANEL_FRAME_TOP_NO_TABS_FIRST", L, T);
    WM_SCRIPT* last = piece(tab_count != 0 ? "PANEL_FRAME_TOP_LAST" : "PANEL_FRAME_TOP_NO_TABS_LAST", 0, T);
    // The right corner can be placed only once its width is known. With the background at x 0, W =
    // 600, R = 4 and a width of 20 it lands at 576. Once a piece is added, its moves count from
    // background->x and background->y.
    last->move_to(background->x + W - R - last->width, background->y + T);
    const int32_t FW = first->width, FH = first->height;
    int32_t TY = 0;
    int32_t N = 0;
    int32_t sub_tabs_of = -1;  // the selected main tab, whose sub tabs follow it

    // A row of tabs needs at least two records. A single one gets no button, but its caption
    // serves as the title below when no title is given.
    if (tabs != nullptr && tab_count >= 2) {
        // Main tabs without a sub tab of their own ids take their first sub tab's.
        for (int32_t i = 0; i < tab_count; ++i) {
            if (tabs[i].is_sub_tab != 0) continue;
            int32_t first_sub = -1;
            bool own = false;
            for (int32_t j = i + 1; j < tab_count && tabs[j].is_sub_tab != 0; ++j) {
                if (first_sub < 0) first_sub = j;
                own = own || same_ids(tabs[j], tabs[i].id, tabs[i].second_id);
            }
            // A main tab with id 10 and sub tabs 21 and 22 becomes id 21, so that a click on it
            // selects the first sub tab. If on_tab_click has stored 22 in the main tab, a sub tab
            // matches it and the remembered choice stays.
            if (first_sub >= 0 && !own) {
                tabs[i].id = tabs[first_sub].id;
                tabs[i].second_id = tabs[first_sub].second_id;
            }
        }
        // The selected main tab: that of the last record matching the selection.
        int32_t selected_main = -1;
        bool matched = false;
        int32_t current_main = -1;
        const auto sub_count = [this](int32_t main) {
            int32_t n = 0;
            for (int32_t j = main + 1; j < tab_count && tabs[j].is_sub_tab != 0; ++j) ++n;
            return n;
        };
        std::vector<int32_t> mains;
        // N follows the main tab being scanned until a record matches, then stays with the
        // matching one. With main tabs at 0 and 3, sub tabs at 1, 2 and 4, and record 4 selected,
        // selected_main is 3 and N is 1.
        for (int32_t i = 0; i < tab_count; ++i) {
            if (tabs[i].is_sub_tab == 0) {
                current_main = i;
                mains.push_back(i);
                if (!matched) N = sub_count(i);
            }
            // A negative selected_id matches nothing. The constructor takes no second id, so
            // selected_second_id is still -1 here and a record with another second_id does not
            // match.
            if (selected_id >= 0 && same_ids(tabs[i], selected_id, selected_second_id) && current_main >= 0) {
                selected_main = current_main;
                matched = true;
                N = sub_count(current_main);
            }
        }
        int32_t px = L + main_start;
        const int32_t main_total = static_cast<int32_t>(mains.size());
        for (int32_t k = 0; k < main_total; ++k) {
            const PANEL_FRAME_TAB& tab = tabs[mains[static_cast<size_t>(k)]];
            const bool is_selected = mains[static_cast<size_t>(k)] == selected_main;
            // The test for the first tab comes before that for the last, so a lone main tab with
            // sub tabs gets the first tab's style.
            const char* name = k == 0                ? (is_selected ? "PANEL_FRAME_TAB_FIRST_SELECTED" : "PANEL_FRAME_TAB_FIRST")
                               : k == main_total - 1 ? (is_selected ? "PANEL_FRAME_TAB_LAST_SELECTED" : "PANEL_FRAME_TAB_LAST")
                                                     : (is_selected ? "PANEL_FRAME_TAB_MID_SELECTED" : "PANEL_FRAME_TAB_MID");
            WM_BUTTON* button = tab_button(tab, name, px, T);
            // A negative id marks a tab that leads nowhere. A main tab that took its first sub
            // tab's id above is judged by that id.
            if (!is_selected && tab.id < 0) button->set_enabled(false);
            int32_t fx = px;
            int32_t fw = button->width + main_gap;
            // The first corner piece already covers the strip up to L + FW, so the part below this
            // tab starts after it. With L = 0, FW = 20, a tab at 5, 60 wide, and a gap of 2, the
            // strip shrinks from 62 to 47 and runs from 20 to 67.
            if (fx < L + FW) {
                fw -= L + FW - fx;
                fx = L + FW;
            }
            if (fw > 0) piece(is_selected ? "PANEL_FRAME_TOP_MID_SELECTED" : "PANEL_FRAME_TOP_MID", fx, T + button->height, fw);
            if (is_selected) tab_title = limited(tab.caption);
            px += button->width + main_gap;
            // The corners were placed before any tab height was known, so they move down below the
            // row once, with the first button. They drop by the first tab's height and the title
            // by the last one's, so the main tab styles need a common height.
            if (k == 0) {
                first->move_to(first->x, first->y + button->height);
                last->move_to(last->x, last->y + button->height);
                if (main_start > FW) piece("PANEL_FRAME_TOP_MID", L + FW, T + button->height, main_start - FW);
            }
            // Fills the strip from the last tab to the right corner. With W = 600, R = 4, a corner
            // 20 wide and px = 200 the piece is 376 wide and ends at 576, where the corner begins.
            if (k == main_total - 1) {
                int32_t gx = px;
                int32_t gw = W - R - last->width - px;
                if (gx < L + FW) {
                    gw -= L + FW - gx;
                    gx = L + FW;
                }
                if (gw > 0) piece("PANEL_FRAME_TOP_MID", gx, T + button->height, gw);
            }
            TY = button->height;
        }
        // Without a selected tab no sub tab row is built, but the title keeps the look of a frame whose last
        // main tab has sub tabs (N counted there).
        sub_tabs_of = selected_main;
    } else {
        piece("PANEL_FRAME_TOP_NO_TABS_MID", L + FW, T, W - L - R - FW - last->width);
    }

    // A given title wins even when it is empty. With two or more tabs and no title the bar starts
    // empty; the captions of the selection go to tab_title, not to the label.
    const char* title_text = title != nullptr ? title : (tab_count == 1 ? tabs[0].caption.c_str() : "");
    title_label = new WM_SCRIPT(style(N > 0 ? "PANEL_FRAME_TITLE_SUBS" : "PANEL_FRAME_TITLE"), L, T + TY, W - R - 1,
                                T + TY + FH - 1, title_text);
    background->WM_SCREEN_OBJECT::add_child(title_label, true);
    // Kept because place_title_text overwrites these flags and must be able to return to the
    // skin's choice. Zero, with neither flag set, means centred.
    skin_title_alignment = title_label->label_flags & (WM_LABEL_LEFT | WM_LABEL_RIGHT);
    // The selected main tab's sub tabs sit on the title bar, over its label, so that they show and take clicks.
    if (sub_tabs_of >= 0) {
        const WM_STYLE_SET& title_style = style("PANEL_FRAME_TITLE");
        const int32_t t = title_style.border_top_gap, b = title_style.border_bottom_gap;
        int32_t sx = L + sub_start;
        for (int32_t n = 0; n < N; ++n) {
            const PANEL_FRAME_TAB& tab = tabs[sub_tabs_of + 1 + n];
            const bool match = selected_id >= 0 && same_ids(tab, selected_id, selected_second_id);
            const char* name = n == 0       ? (match ? "PANEL_FRAME_SUB_FIRST_SELECTED" : "PANEL_FRAME_SUB_FIRST")
                               : n == N - 1 ? (match ? "PANEL_FRAME_SUB_LAST_SELECTED" : "PANEL_FRAME_SUB_LAST")
                                            : (match ? "PANEL_FRAME_SUB_MID_SELECTED" : "PANEL_FRAME_SUB_MID");
            WM_BUTTON* button = tab_button(tab, name, sx, 0);
            // The height is known only after the button is made, so it is centred between the
            // title's borders in a second step. With FH = 30, t = 2, b = 4 and a button 18 high it
            // stands 5 below the title's top.
            button->move_to(button->x, background->y + T + TY + t + (FH - t - b - button->height) / 2);
            // tab_title already holds the selected main tab's caption, so a main tab "Squad" with
            // the sub tab "Players" gives "Squad - Players".
            if (match) tab_title = limited(tab_title + " - " + tab.caption);
            sx += button->width + sub_gap;
        }
    }

    const bool holders = (options & PANEL_FRAME_BOTTOM_HOLDERS) != 0;
    bottom_first = piece(holders ? "PANEL_FRAME_BOTTOM_FIRST_HOLDER" : "PANEL_FRAME_BOTTOM_FIRST", L, 0);
    // The bottom pieces are made at y 0 and moved when their heights are known, so that their
    // lower edges line up with the background's bottom gap.
    bottom_first->move_to(bottom_first->x, background->y + H - B - bottom_first->height);
    bottom_last = piece(holders ? "PANEL_FRAME_BOTTOM_LAST_HOLDER" : "PANEL_FRAME_BOTTOM_LAST", 0, 0);
    bottom_last->move_to(background->x + W - R - bottom_last->width, background->y + H - B - bottom_last->height);
    // The lower bound of 0 matters in a narrow frame: piece() would take a negative width as no
    // width given, and the middle piece would not shrink away.
    bottom_mid = piece(holders ? "PANEL_FRAME_BOTTOM_MID_HOLDER" : "PANEL_FRAME_BOTTOM_MID", L + bottom_first->width, 0,
                       std::max(0, W - L - R - bottom_first->width - bottom_last->width));
    bottom_mid->move_to(bottom_mid->x, background->y + H - B - bottom_mid->height);
    const int32_t BH = bottom_first->height;

    const bool small = (options & PANEL_FRAME_SMALL_BORDER) != 0;
    const char* centre_style = holders ? (small ? "PANEL_FRAME_CENTRE_HOLDER_SMALL_BORDER" : "PANEL_FRAME_CENTRE_HOLDER")
                                       : (small ? "PANEL_FRAME_CENTRE_SMALL_BORDER" : "PANEL_FRAME_CENTRE");
    centre = new WM_SCRIPT(style(centre_style), L, T + TY + FH, W - R - 1, H - B - BH - 1, "");
    background->WM_SCREEN_OBJECT::add_child(centre, true);
    centre_holder = new WM_MANAGER();
    // Without bottom holders the content may also run over the bottom row. A centre 400 high with
    // gaps of 5 and 5 and a bottom row of 20 gives a holder of 410, but 390 with holders.
    const int32_t holder_height =
        centre->height - centre->gap_top - centre->gap_bottom + (holders ? 0 : BH);
    centre_holder->resize(std::max(0, centre->width - centre->gap_left - centre->gap_right), std::max(0, holder_height),
                          true);
    centre_holder->move_to(L + centre->gap_left, T + TY + FH + centre->gap_top);
    background->WM_SCREEN_OBJECT::add_child(centre_holder, true);
    if (tab_count != 0) build_tab_menu();
}

// Lists each sub tab, and each main tab that has none, as one item. Items carry their ids in the
// same places as the tab buttons, so on_tab_click serves both. It must run after the constructor
// has settled the main tabs' ids.
void PANEL_FRAME::build_tab_menu() {
    tab_menu = new WM_FLOATING_MENU(&get_style_set("FLOATING_MENU_TITLE"), nullptr, 0, 0,
                                    &get_style_set("FLOATING_MENU_POPUP"), &get_style_set("FLOATING_MENU_ITEM"),
                                    &get_style_set("FLOATING_MENU_ITEM_ALTERNATE"), true, true,
                                    &get_style_set("FLOATING_MENU_SEPARATOR"), nullptr, nullptr, nullptr);
    tab_menu->keep = 1;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    for (int32_t i = 0; i < tab_count; ++i) {
        if (tabs[i].is_sub_tab != 0) continue;
        const bool separator = i != 0;
        bool first_item = true;
        // The separator goes before the first item of a group only, and not before the group at
        // record 0. A later main tab "Squad" with two sub tabs gives one separator, then "Squad -
        // " with each sub caption.
        const auto add = [&](const PANEL_FRAME_TAB& tab, const std::string& text) {
            WM_BUTTON* item = tab_menu->add_item(on_tab_click, self, tab.id, separator && first_item, text.c_str());
            first_item = false;
            if (item == nullptr) return;
            item->right_click_user_data = tab.second_id;
            item->right_click_value = 0;
            if (tab.id < 0) item->set_enabled(false);
        };
        bool has_subs = false;
        for (int32_t j = i + 1; j < tab_count && tabs[j].is_sub_tab != 0; ++j) {
            has_subs = true;
            add(tabs[j], tabs[i].caption + " - " + tabs[j].caption);
        }
        if (!has_subs) add(tabs[i], tabs[i].caption);
    }
}

// The menu is shown as a top level object and not as a child of the frame, so it is taken off the
// screen and deleted here, with keep cleared first. The lists hold plain pointers, and clearing
// them deletes no widget.
PANEL_FRAME::~PANEL_FRAME() {
    if (tab_menu != nullptr) {
        remove_top_level_object(tab_menu, true);
        tab_menu->keep = 0;
        delete tab_menu;
        tab_menu = nullptr;
    }
    title_objects.clear();
    bottom_objects.clear();
    tab_buttons.clear();
}

// Sends the page's content to the centre, which is why the frame's own pieces are added through
// the background. Before centre_holder exists the object is not added at all.
void PANEL_FRAME::add_child(WM_SCREEN_OBJECT* object, bool relative) {
    if (centre_holder != nullptr) centre_holder->add_child(object, relative);
}

// Reaches content of the centre only; title and bottom objects have title_label and bottom_last as
// parents.
void PANEL_FRAME::remove_child(WM_SCREEN_OBJECT* object, bool destroy, bool relative) {
    if (centre_holder != nullptr) centre_holder->remove_child(object, destroy, relative);
}

void PANEL_FRAME::set_title_text(const char* text) {
    title_label->set_text(text, false);
    title_label->clear_image();
    // Needs the new text in the label already, since the alignment depends on its measured width,
    // and must come before show() so that the title is drawn in its final place.
    place_title_text();
    if (title_label->visible != 0) title_label->show();
}

int32_t PANEL_FRAME::get_centre_width() { return centre_holder->get_width(); }
// Without bottom holders this height includes the bottom row, as set in the constructor.
int32_t PANEL_FRAME::get_centre_height() { return centre_holder->get_height(); }

// Leaves the objects in the list; arrange_title_objects places them anew and shows them again.
void PANEL_FRAME::hide_title_objects() {
    for (WM_SCREEN_OBJECT* object : title_objects) object->hide(false, false);
}

void PANEL_FRAME::hide_bottom_objects() {
    for (WM_SCREEN_OBJECT* object : bottom_objects) object->hide(false, false);
}

void PANEL_FRAME::add_title_object(WM_SCREEN_OBJECT* object) {
    if (object == nullptr) return;
    hide_title_objects();
    title_label->add_child(object, true);
    title_objects.push_back(object);
    arrange_title_objects();
}

// Places the objects from right to left in the order they were added. With a label at 0, 500 wide,
// a right gap of 6 and a spacing of 4, objects 80 and 60 wide stand at 414 and 350.
void PANEL_FRAME::arrange_title_objects() {
    const int32_t spacing = style("PANEL_FRAME_TITLE").x_spacing;
    int32_t offset = title_label->gap_right;
    for (WM_SCREEN_OBJECT* object : title_objects) {
        // An object taller than the title strip is made as low as the strip, so that it stands inside it.
        if (object->height > title_label->height) object->resize(object->width, title_label->height, true);
        const int32_t ox = title_label->x + title_label->width - offset - object->width;
        const int32_t oy = title_label->y + title_label->gap_top +
                           (title_label->height - title_label->gap_top - title_label->gap_bottom - object->height) / 2;
        object->move_to(ox, oy);
        object->show();
        offset += object->width + spacing;
    }
    // Comes last because it compares the title with the final x of the last object.
    place_title_text();
}

// Starts from the skin's alignment on each call, so a title that was pushed to the left returns to
// the centre when a shorter text fits.
void PANEL_FRAME::place_title_text() {
    if (title_label == nullptr) return;
    uint32_t alignment = skin_title_alignment;
    // A centred title whose end the title objects would cover stands at the strip's left end instead.
    if (alignment == 0 && !title_objects.empty()) {
        // Objects are laid out leftwards, so the one added last is the nearest to the title.
        const WM_SCREEN_OBJECT* leftmost = title_objects.back();
        const char* text = title_label->get_text() != nullptr ? title_label->get_text() : "";
        const int32_t font = title_label->font_id == 255 ? wm_target().get_default_font_id() : title_label->font_id;
        const int32_t text_width =
            get_text_width(wm_target(), false, font, title_label->font_x_sz, title_label->font_y_sz, text);
        // Compares the end of the centred text, plus a margin of 8, with that object. In a label
        // at 0, 500 wide, a text of 200 ends at 350 and counts as 358, so an object at 350 moves
        // the title left; a text of 100 counts as 308 and stays centred.
        if (title_label->x + (title_label->width + text_width) / 2 + 8 > leftmost->x) alignment = WM_LABEL_LEFT;
    }
    title_label->label_flags = (title_label->label_flags & ~(WM_LABEL_LEFT | WM_LABEL_RIGHT)) | alignment;
}

// Without the bottom holders option nothing happens: the object gets no parent and is not shown,
// and it stays with the caller.
void PANEL_FRAME::add_bottom_object(WM_SCREEN_OBJECT* object) {
    if (object == nullptr || (options & PANEL_FRAME_BOTTOM_HOLDERS) == 0) return;
    hide_bottom_objects();
    bottom_last->add_child(object, true);
    bottom_objects.push_back(object);
    arrange_bottom_objects();
}

void PANEL_FRAME::arrange_bottom_objects() {
    const int32_t spacing = style("PANEL_FRAME_BOTTOM_LAST_HOLDER").x_spacing;
    const int32_t L = background->gap_left, R = background->gap_right, B = background->gap_bottom;
    const int32_t W = background->width + 1, H = background->height + 1;
    int32_t offset = bottom_last->gap_left;
    for (WM_SCREEN_OBJECT* object : bottom_objects) {
        // An object taller than the bottom row is made as low as the row, so that it stands inside it.
        if (object->height > bottom_last->height) object->resize(object->width, bottom_last->height, true);
        // The holder is sized anew from its left gap on each call, so repeated calls do not add
        // up. With gaps of 5 and a spacing of 4, objects 80 and 60 wide make it 90 and then 154
        // wide.
        bottom_last->resize(offset + object->width + bottom_last->gap_right, bottom_last->height, false);
        const int32_t lx = background->x + W - R - bottom_last->width;
        const int32_t ly = background->y + H - B - bottom_last->height;
        // The objects already placed move with their holder.
        bottom_last->move_to(lx, ly);
        // The middle piece gives up the width that the right piece takes, down to 0, so the row
        // still ends at the background's right gap.
        bottom_mid->resize(std::max(0, W - L - R - bottom_first->width - bottom_last->width), bottom_mid->height, true);
        bottom_mid->move_to(background->x + L + bottom_first->width, background->y + H - B - bottom_mid->height);
        object->move_to(bottom_last->x + offset,
                        bottom_last->y + bottom_last->gap_top +
                            (bottom_last->height - bottom_last->gap_top - bottom_last->gap_bottom - object->height) / 2);
        object->show();
        offset += object->width + spacing;
    }
}

// Records the selection before the call-back runs, so that the call-back can read it from the
// frame. A click on the tab already selected does nothing. The tabs' selected look is chosen in
// the constructor and does not change here.
int32_t PANEL_FRAME::on_tab_click(WM_SCREEN_OBJECT* object, intptr_t frame, intptr_t value) {
    auto* self = reinterpret_cast<PANEL_FRAME*>(frame);
    if (self == nullptr || object == nullptr) return 0;
    const int32_t id = static_cast<int32_t>(value);
    const int32_t second = static_cast<int32_t>(object->right_click_user_data);
    if (self->selected_id == id && self->selected_second_id == second) return 0;
    self->selected_id = id;
    self->selected_second_id = second;
    if ((self->options & PANEL_FRAME_REMEMBER_SUB_TAB) != 0 && self->tab_count > 0) {
        int32_t main = -1;
        for (int32_t i = 0; i < self->tab_count; ++i) {
            PANEL_FRAME_TAB& tab = self->tabs[i];
            if (tab.is_sub_tab == 0) {
                main = i;
            } else if (main >= 0 && same_ids(tab, id, second)) {
                // Stores the chosen sub tab in its main tab's record. The existing button keeps
                // the id it was made with; a frame built later from the same array leads its main
                // tab to this sub tab.
                self->tabs[main].id = id;
                self->tabs[main].second_id = second;
            }
        }
    }
    return self->fire_callback();
}

int32_t PANEL_FRAME::open_tab_menu(WM_SCREEN_OBJECT* tab, intptr_t, intptr_t) {
    auto* self = tab != nullptr ? reinterpret_cast<PANEL_FRAME*>(tab->user_data) : nullptr;
    if (self == nullptr || self->tab_menu == nullptr) return 0;
    // Taken off first, so that a second right click moves an open menu to the mouse instead of
    // adding it twice.
    self->remove_top_level_object(self->tab_menu, true);
    self->tab_menu->move_to(input_state.mouse_x, input_state.mouse_y);
    self->add_top_level_object(self->tab_menu, false);
    self->tab_menu->show();
    return 0;
}

// --- Framed grids ---------------------------------------------------------------------------------

WM_GRID* add_framed_grid(WM_SCREEN_OBJECT* parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t row_pitch,
                         int32_t columns, const int16_t* weights, const WM_STYLE_SET& cell_style,
                         const WM_STYLE_SET& scrollbar_style) {
    // Only the thin frame is added to the parent; the grid is returned without a parent, and the
    // caller has to add it. A frame from 0, 0 to 200, 100 gives a grid from 3, 1 to 197, 98,
    // inside its lines.
    if (parent != nullptr) parent->add_child(new WM_SCRIPT(ss_box_stats, x1, y1, x2, y2, ""), true);
    return new WM_GRID(x1 + 3, y1 + 1, x2 - 3, y2 - 2, row_pitch, columns, weights, cell_style, scrollbar_style,
                       nullptr, 0);
}

// Uses the same frame and insets as add_framed_grid, but the caller fixes the number of rows per
// page instead of the row pitch.
WM_GRID* add_framed_grid_with_rows(WM_SCREEN_OBJECT* parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                   int32_t columns, const int16_t* weights, int32_t rows_per_page,
                                   const WM_STYLE_SET& cell_style, const WM_STYLE_SET& scrollbar_style) {
    if (parent != nullptr) parent->add_child(new WM_SCRIPT(ss_box_stats, x1, y1, x2, y2, ""), true);
    return new WM_GRID(cell_style, x1 + 3, y1 + 1, x2 - 3, y2 - 2, columns, weights, rows_per_page, scrollbar_style);
}

PANEL_FRAME_TAB make_panel_frame_tab(const char* caption, bool is_sub_tab, int32_t id) {
    PANEL_FRAME_TAB tab;
    init_panel_frame_tab(tab, caption, is_sub_tab, id);
    tab.second_id = -1;
    tab.flashing = 0;
    return tab;
}
