// Pop-up menus (WM_FLOATING_MENU), drop-down menus (WM_MENU) and list boxes (WM_LIST_BOX).
//
// A pop-up is a window whose body is a one-column grid of rows: items
// (buttons in pop-up item behaviour), sub-menus and separators. It sizes
// itself to its rows, never grows past the screen (it then scrolls with "^"
// and "v" rows where further rows exist), stays on the screen, takes arrow
// keys and type-ahead, and closes itself on a choice, a release outside,
// Escape or its menu's shortcut key, taking its parent pop-ups with it.
//
// A drop-down menu is a button that owns a pop-up and opens it beside
// itself, flipping to the other side when the screen has no room. A list
// box is a drop-down whose button shows the chosen item and reports each
// change of choice once.
#pragma once

#include <cstdint>

#include "wm_button.h"
#include "wm_dialog.h"

class WM_GRID;
class WM_MENU;
class WM_SCRIPT;

enum WM_MENU_PLACEMENT : int32_t {
    WM_PLACE_BELOW = 0,
    WM_PLACE_ABOVE = 1,
    WM_PLACE_LEFT = 2,
    WM_PLACE_RIGHT = 3,
};

// The pop-up whose monitor is running (an item's call-back can tell where it was chosen).
extern class WM_FLOATING_MENU* wm_current_popup;

class WM_FLOATING_MENU : public WM_DIALOG {
public:
    WM_FLOATING_MENU(const WM_STYLE_SET* title_style, const char* title, int32_t x, int32_t y,
                     const WM_STYLE_SET* background_style, const WM_STYLE_SET* item_style,
                     const WM_STYLE_SET* alternate_style, bool title_draggable, bool keep_when_closed,
                     const WM_STYLE_SET* separator_style, const WM_STYLE_SET* scroll_up_style,
                     const WM_STYLE_SET* scroll_down_style, const WM_DIALOG_ANIMATION* animation);
    ~WM_FLOATING_MENU() override;

    void hide(bool top_level = false, bool children = false) override;
    int32_t monitor() override;
    void resize(int32_t nw, int32_t nh, bool children = false) override;
    void set_title(const char* text) override;

    WM_BUTTON* add_item(WM_CALLBACK callback, intptr_t owner, intptr_t item_value, bool separator,
                        const char* text);
    WM_MENU* add_submenu(const char* text, bool separator);
    void add_separator();
    void remove_all_items();
    WM_BUTTON* get_item(int32_t row) const;
    void fit_to_items();
    void hide_all();
    bool is_over_tree(int32_t px, int32_t py);
    void reset_navigation();
    void set_keyboard_mode(bool on);
    void close_parents_now(bool whole_chain);
    void close_parents(bool whole_chain);
    int32_t get_row_count() const { return row_count; }
    WM_GRID* get_grid() const { return item_grid; }
    WM_BUTTON* get_scroll_up_button() const { return scroll_up_button; }
    WM_BUTTON* get_scroll_down_button() const { return scroll_down_button; }

    WM_GRID* item_grid = nullptr;
    int16_t row_count = 0;
    int16_t item_parity = 0;
    int16_t first_visible_row = 0;
    int16_t last_visible_row = -1;
    int16_t min_item_width = 0;
    WM_STYLE_SET grid_style;
    const WM_STYLE_SET* alternate_item_style = nullptr;
    WM_STYLE_SET* separator_style = nullptr;
    WM_STYLE_SET* scroll_up_style = nullptr;
    WM_STYLE_SET* scroll_down_style = nullptr;
    uint8_t buttons_were_down = 0;
    uint8_t escape_was_down = 0;
    uint8_t return_was_down = 0;
    uint8_t just_opened = 0;
    uint8_t was_visible = 0;
    uint8_t title_draggable = 0;
    uint8_t close_requested = 0;
    WM_SCREEN_OBJECT* displaced_top_item = nullptr;
    WM_SCREEN_OBJECT* displaced_bottom_item = nullptr;
    WM_BUTTON* scroll_up_button = nullptr;
    WM_BUTTON* scroll_down_button = nullptr;
    uint16_t displaced_top_row = 0;
    uint16_t displaced_bottom_row = 0;
    WM_MENU* owner_menu = nullptr;
    int32_t shortcut_key = -1;
    uint8_t shortcut_held = 0;
    uint32_t type_time = 0;
    char typed_prefix[6] = {};
    // Where the grid's view starts (rows above it are scrolled past).
    int32_t scroll_offset = 0;

private:
    int32_t row_pitch() const;
    void put_back_displaced();
    void update_scroll_arrows();
    void scroll_rows(bool up);
    static int32_t arrow_callback(WM_SCREEN_OBJECT* object, intptr_t popup, intptr_t up);
    void close_like_escape();
    bool row_is_item(int32_t row) const;
    void hide_after_choice();
    int32_t focused_row() const;
    void focus_and_show_row(int32_t row);
    void apply_scroll();
};

class WM_MENU : public WM_BUTTON {
public:
    WM_MENU(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const WM_STYLE_SET& button_style,
            const char* caption, int32_t placement, const WM_STYLE_SET& popup_style,
            const WM_STYLE_SET* item_style, const WM_STYLE_SET* alternate_style,
            const WM_STYLE_SET* separator_style, const WM_STYLE_SET* scroll_up_style,
            const WM_STYLE_SET* scroll_down_style, const WM_DIALOG_ANIMATION* popup_animation);
    ~WM_MENU() override;

    void hide(bool top_level = false, bool children = false) override;
    int32_t monitor() override;
    int32_t animate(bool top_level = false) override;
    void move_to(int32_t nx, int32_t ny) override;
    void resize(int32_t nw, int32_t nh, bool children = false) override;
    void set_layer(int16_t new_layer) override;
    void set_shortcut_key(int32_t key) override;

    WM_BUTTON* add_item(const char* text, intptr_t item_value, WM_CALLBACK callback, intptr_t owner,
                        bool separator);
    WM_MENU* add_submenu(const char* text, bool separator);
    void place_popup();
    void join_ring(WM_MENU* other);
    void leave_ring();
    WM_MENU* find_ring_menu_at(int32_t px, int32_t py);
    bool is_over_menu_or_popup(int32_t px, int32_t py);
    void close_popup_now(bool whole_chain);
    void close_popup(bool whole_chain);
    void open_popup();
    WM_FLOATING_MENU* get_popup() const { return popup; }

    WM_FLOATING_MENU* popup = nullptr;
    int32_t placement = WM_PLACE_BELOW;
    uint8_t is_open = 0;
    WM_SCREEN_OBJECT* parent_menu = nullptr;
    int16_t popup_x_spacing = 0;
    int16_t popup_y_spacing = 0;
    WM_MENU* ring_next = nullptr;
    WM_MENU* ring_prev = nullptr;

protected:
    void update_min_item_width();

private:
    static int32_t toggle(WM_SCREEN_OBJECT* object, intptr_t menu, intptr_t value);
};

class WM_LIST_BOX : public WM_MENU {
public:
    WM_LIST_BOX(const WM_STYLE_SET& item_style, const WM_STYLE_SET& popup_style,
                const WM_STYLE_SET& button_style, const WM_STYLE_SET* alternate_style, int32_t x1, int32_t y1,
                int32_t x2, int32_t y2, WM_CALLBACK change_callback, intptr_t change_user_data,
                intptr_t change_value);

    int32_t monitor() override;
    void resize(int32_t nw, int32_t nh, bool children = false) override;

    WM_BUTTON* add_item(const char* text, intptr_t item_value, bool separator);
    // Empties the list: no rows, no choice.
    void remove_all_items();
    void select_index(int32_t index, bool quiet);
    void select_value(intptr_t wanted, bool quiet);
    void show_selected_item();
    int32_t get_selected_index() const { return selected_index; }

    int16_t selected_index = -1;
    int16_t reported_index = -1;
    uint8_t user_changed = 0;
    uint8_t needs_refresh = 0;
    intptr_t selected_value = 0;
    uint8_t show_item_image = 1;
    uint8_t mouse_was_over = 0;
    WM_CALLBACK change_callback = nullptr;
    intptr_t change_user_data = 0;
    intptr_t change_value = 0;
    int16_t item_count = 0;

private:
    static int32_t item_callback(WM_SCREEN_OBJECT* item, intptr_t list_box, intptr_t value);
};
