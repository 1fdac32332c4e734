// The date selector: its three list boxes, their contents and keeping the date and the day list in step.
#include "wm_date_selector.h"

#include <cstdio>

#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"

namespace {

const char* const MONTHS[12] = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};

const char* day_suffix(int32_t day) {
    if (day == 1 || day == 21 || day == 31) return "st";
    if (day == 2 || day == 22) return "nd";
    if (day == 3 || day == 23) return "rd";
    return "th";
}

}  // namespace

DATE_SELECTOR::DATE_SELECTOR(intptr_t user, WM_CALLBACK call, int32_t x2, int32_t y2,
                             const CALENDAR_DATE& given, int32_t first, int32_t last, const char* prefix,
                             intptr_t val)
    : WM_SCREEN_OBJECT(true, call, user, val) {
    class_bits |= WM_CLASS_PANEL;
    width = static_cast<int16_t>(x2 + 1);
    height = static_cast<int16_t>(y2 + 1);
    SKIN_HOLDER& holder = skin_holder();
    const WM_STYLE_SET& blank = get_style_set(nullptr, "BLANK", holder, nullptr);
    const WM_STYLE_SET& readout = get_style_set(prefix, "LIST_BOX_READOUT", holder, nullptr);
    const WM_STYLE_SET& popup = get_style_set(prefix, "LIST_BOX_POPUP", holder, nullptr);
    const WM_STYLE_SET& item = get_style_set(prefix, "LIST_BOX_ITEM", holder, nullptr);
    const WM_STYLE_SET& alternate = get_style_set(prefix, "LIST_BOX_ITEM_ALTERNATE", holder, nullptr);
    get_style_set(prefix, "LIST_BOX_SCROLL_UP", holder, nullptr);
    get_style_set(prefix, "LIST_BOX_SCROLL_DOWN", holder, nullptr);
    date = given;
    first_year = static_cast<int16_t>(first < 0 || first > 32767 ? 0 : first);
    last_year = static_cast<int16_t>(last < 0 || last > 32767 ? 0 : last);
    if (date.day == 0 || date.month == 0 || date.year == 0) {
        date.month = 1;
        date.year = last_year;
        date.day = 1;
    }
    const int16_t weights[3] = {4, 7, 5};
    grid_ = new WM_GRID(blank, 0, 0, x2, y2, 3, weights, 1, blank);
    add_child(grid_, true);
    auto make = [&]() {
        return new WM_LIST_BOX(item, popup, readout, &alternate, 0, 0, 9, 9, on_list_changed,
                               reinterpret_cast<intptr_t>(this), 0);
    };
    day_list = make();
    month_list = make();
    year_list = make();
    grid_->set_cell(0, 0, day_list);
    grid_->set_cell(1, 0, month_list);
    grid_->set_cell(2, 0, year_list);
    fill_days();
    fill_months();
    fill_years();
    day_list->select_value(date.day, true);
    month_list->select_value(date.month, true);
    year_list->select_value(date.year, true);
}

void DATE_SELECTOR::fill_days() {
    day_list->remove_all_items();
    const int32_t days = get_days_in_month(date.year, date.month);
    for (int32_t day = 1; day <= days; ++day) {
        char text[16];
        std::snprintf(text, sizeof text, "%d%s", day, day_suffix(day));
        day_list->add_item(text, day, false);
    }
}

void DATE_SELECTOR::fill_months() {
    month_list->remove_all_items();
    for (int32_t month = 1; month <= 12; ++month) month_list->add_item(MONTHS[month - 1], month, false);
}

void DATE_SELECTOR::fill_years() {
    year_list->remove_all_items();
    const int32_t step = last_year >= first_year ? 1 : -1;
    for (int32_t year = first_year;; year += step) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", year);
        year_list->add_item(text, year, false);
        if (year == last_year) break;
    }
}

int32_t DATE_SELECTOR::on_list_changed(WM_SCREEN_OBJECT* list, intptr_t self, intptr_t) {
    auto* selector = reinterpret_cast<DATE_SELECTOR*>(self);
    if (list == selector->day_list) {
        selector->date.set_date(static_cast<int32_t>(selector->month_list->selected_value),
                                static_cast<int32_t>(selector->year_list->selected_value),
                                static_cast<int32_t>(selector->day_list->selected_value));
    } else {
        int32_t month = static_cast<int32_t>(selector->month_list->selected_value);
        if (month < 1 || month > 12) month = 0;
        int32_t year = static_cast<int32_t>(selector->year_list->selected_value);
        if (year < 0) year = 0;
        int32_t day = selector->date.day;
        if (day == 0 || day > get_days_in_month(year, month)) day = 1;
        selector->date.day = static_cast<int8_t>(day);
        selector->date.month = static_cast<int8_t>(month);
        selector->date.year = static_cast<int16_t>(year);
        selector->fill_days();
        selector->day_list->select_value(day, true);
    }
    return selector->fire_callback();
}
