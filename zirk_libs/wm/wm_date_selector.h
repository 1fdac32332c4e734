// DATE_SELECTOR: three list boxes (day, month, year) in a one-row grid that always match its date.
#pragma once

#include <cstdint>

#include "wm_screen_object.h"
#include "zirk/calendar_date.h"

class WM_GRID;
class WM_LIST_BOX;

class DATE_SELECTOR : public WM_SCREEN_OBJECT {
public:
    // The selector sits at (0, 0) with the corner (x2, y2); the owner places
    // it. Its look comes from the skin's "<prefix>_LIST_BOX_*" styles.
    DATE_SELECTOR(intptr_t user_data, WM_CALLBACK callback, int32_t x2, int32_t y2, const CALENDAR_DATE& date,
                  int32_t first_year, int32_t last_year, const char* style_prefix, intptr_t value);
    void draw() override {}

    CALENDAR_DATE get_date() const { return date; }
    void fill_days();
    void fill_months();
    void fill_years();
    WM_LIST_BOX* get_day_list() const { return day_list; }
    WM_LIST_BOX* get_month_list() const { return month_list; }
    WM_LIST_BOX* get_year_list() const { return year_list; }

    CALENDAR_DATE date;
    int16_t first_year = 0;
    int16_t last_year = 0;

private:
    static int32_t on_list_changed(WM_SCREEN_OBJECT* list, intptr_t selector, intptr_t value);
    WM_GRID* grid_ = nullptr;
    WM_LIST_BOX* day_list = nullptr;
    WM_LIST_BOX* month_list = nullptr;
    WM_LIST_BOX* year_list = nullptr;
};
