// PAGE_SELECTOR: the page controls of a list table - first and previous page, "Page", the editable page
// number, "of N", next and last page. Any control moves to its page and fires the selector's call-back.
#pragma once

#include <cstdint>
#include <string>

#include "wm_screen_object.h"

class TEXT_BOX_BASE;
class WM_BUTTON;
class WM_SCRIPT;
struct SKIN_HOLDER;

class PAGE_SELECTOR : public WM_SCREEN_OBJECT {
public:
    PAGE_SELECTOR(int32_t right_offset, int32_t current_page, int32_t page_count, WM_CALLBACK callback,
                  intptr_t owner);

    void resize(int32_t, int32_t, bool = false) override {}
    void set_current_page(int32_t page);
    void set_num_pages(int32_t count);
    void build_row();
    void update_buttons();
    static int32_t on_control(WM_SCREEN_OBJECT* object, intptr_t selector, intptr_t value);

    SKIN_HOLDER* skin = nullptr;
    int16_t left_offset = -1;
    int16_t top_offset = 0;
    int16_t right_offset = 0;
    int16_t bottom_offset = -1;
    int16_t current_page = 1;
    int16_t num_pages = 1;
    std::string style_prefix = "TABLE";
    WM_SCRIPT* row = nullptr;
    WM_SCRIPT* anchor = nullptr;
    WM_BUTTON* first_button = nullptr;
    WM_BUTTON* back_button = nullptr;
    WM_SCRIPT* page_label = nullptr;
    TEXT_BOX_BASE* page_field = nullptr;
    WM_SCRIPT* pages_label = nullptr;
    WM_BUTTON* next_button = nullptr;
    WM_BUTTON* last_button = nullptr;
};
