// The screen frame: the upper bar (area 0) with the page title, and the lower bar (area 1); their pages
// are made once by create_starting_pages and reached through upper_area_page and lower_area_page.
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"

class WM_SCRIPT;

class UPPER_AREA_PAGE : public WM_PAGE_BASE {
public:
    UPPER_AREA_PAGE();
    ~UPPER_AREA_PAGE() override;
    void create(WM_SYSTEM* system) override;
    int32_t handle(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;

    // Shows the page's titles; true when shown.
    bool set_title(const char* main, const char* sub, uint32_t main_colour, uint32_t sub_colour, int32_t a,
                   int32_t b, int32_t c);
    bool refresh_bookmark_menu() { return true; }

    std::string shown_main;
    std::string shown_sub;
    WM_SCRIPT* main_label = nullptr;
    WM_SCRIPT* sub_label = nullptr;
    int32_t widgets = 0;
};

class LOWER_AREA_PAGE : public WM_PAGE_BASE {
public:
    LOWER_AREA_PAGE();
    ~LOWER_AREA_PAGE() override;
    void create(WM_SYSTEM* system) override;
    int32_t handle(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    int32_t widgets = 0;
};

extern UPPER_AREA_PAGE* upper_area_page;
extern LOWER_AREA_PAGE* lower_area_page;

// Makes both bars and the main page the program starts with.
void create_starting_pages();
