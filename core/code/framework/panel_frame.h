// PANEL_FRAME: the standard frame of a page's panel - a skinned background with top and bottom rows, an
// optional row of main tabs with the sub tabs of the selected one, a title bar that carries widgets at its
// right end, the centre holder that receives the page's content, and a bottom row that carries widgets.
// A right click on a tab opens a menu of all tabs. add_framed_grid puts a grid inside a thin frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wm_screen_object.h"

class WM_BUTTON;
class WM_FLOATING_MENU;
class WM_GRID;
class WM_MANAGER;
class WM_SCRIPT;
class WM_STYLE_SET;
struct SKIN_HOLDER;

// The longest caption, tab title and style prefix a frame keeps; longer texts are cut.
constexpr size_t PANEL_FRAME_TEXT_LIMIT = 255;

struct PANEL_FRAME_TAB {
    std::string caption;
    uint8_t is_sub_tab = 0;
    int32_t id = 0;
    int32_t second_id = -1;
    uint8_t flashing = 0;
};
void init_panel_frame_tab(PANEL_FRAME_TAB& tab, const char* caption, bool is_sub_tab, int32_t id);
// A new tab with the caption and id, no second id and not flashing.
PANEL_FRAME_TAB make_panel_frame_tab(const char* caption, bool is_sub_tab, int32_t id);

enum PANEL_FRAME_OPTION : uint8_t {
    PANEL_FRAME_BOTTOM_HOLDERS = 0x1,
    PANEL_FRAME_SMALL_BORDER = 0x2,
    PANEL_FRAME_REMEMBER_SUB_TAB = 0x4,
};

class PANEL_FRAME : public WM_SCREEN_OBJECT {
public:
    PANEL_FRAME(SKIN_HOLDER& skin, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* title,
                PANEL_FRAME_TAB* tabs, int32_t tab_count, int32_t selected_id, uint8_t options,
                const char* style_prefix, WM_CALLBACK callback, intptr_t user_data);
    ~PANEL_FRAME() override;

    void resize(int32_t, int32_t, bool = false) override {}
    void add_child(WM_SCREEN_OBJECT* object, bool relative = false) override;
    void remove_child(WM_SCREEN_OBJECT* object, bool destroy, bool relative = false) override;

    void set_title_text(const char* text);
    int32_t get_centre_width();
    int32_t get_centre_height();
    void add_title_object(WM_SCREEN_OBJECT* object);
    void add_bottom_object(WM_SCREEN_OBJECT* object);
    void arrange_title_objects();
    void arrange_bottom_objects();
    void hide_title_objects();
    void hide_bottom_objects();
    static int32_t on_tab_click(WM_SCREEN_OBJECT* object, intptr_t frame, intptr_t value);
    static int32_t open_tab_menu(WM_SCREEN_OBJECT* tab, intptr_t frame, intptr_t value);

    SKIN_HOLDER* skin = nullptr;
    PANEL_FRAME_TAB* tabs = nullptr;
    int32_t tab_count = 0;
    int32_t selected_id = -1;
    int32_t selected_second_id = -1;
    uint8_t options = 0;
    std::string style_prefix;
    std::string tab_title;
    WM_SCRIPT* background = nullptr;
    WM_SCRIPT* title_label = nullptr;
    WM_SCRIPT* bottom_first = nullptr;
    WM_SCRIPT* bottom_mid = nullptr;
    WM_SCRIPT* bottom_last = nullptr;
    WM_SCRIPT* centre = nullptr;
    WM_MANAGER* centre_holder = nullptr;
    WM_FLOATING_MENU* tab_menu = nullptr;
    std::vector<WM_SCREEN_OBJECT*> title_objects;
    std::vector<WM_SCREEN_OBJECT*> bottom_objects;
    std::vector<WM_BUTTON*> tab_buttons;

private:
    const WM_STYLE_SET& style(const char* name) const;
    WM_SCRIPT* piece(const char* style_name, int32_t px, int32_t py, int32_t w = -1, int32_t h = -1);
    WM_BUTTON* tab_button(const PANEL_FRAME_TAB& tab, const char* style_name, int32_t px, int32_t py);
    void build_tab_menu();
    void place_title_text();

    // The title's alignment as the skin gives it; a title the title objects would cover stands at the left instead.
    uint32_t skin_title_alignment = 0;
};

WM_GRID* add_framed_grid(WM_SCREEN_OBJECT* parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t row_pitch,
                         int32_t columns, const int16_t* weights, const WM_STYLE_SET& cell_style,
                         const WM_STYLE_SET& scrollbar_style);
WM_GRID* add_framed_grid_with_rows(WM_SCREEN_OBJECT* parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                   int32_t columns, const int16_t* weights, int32_t rows_per_page,
                                   const WM_STYLE_SET& cell_style, const WM_STYLE_SET& scrollbar_style);
