// The upper and lower bars.
#include "framework/screen_frame.h"

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/global_commands.h"
#include "framework/placeholder_page.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"

UPPER_AREA_PAGE* upper_area_page = nullptr;
LOWER_AREA_PAGE* lower_area_page = nullptr;

namespace {

constexpr int32_t UPPER_PAGE_ID = 1000;
constexpr int32_t LOWER_PAGE_ID = 1001;

}  // namespace

UPPER_AREA_PAGE::UPPER_AREA_PAGE() : WM_PAGE_BASE(UPPER_PAGE_ID, WM_AREA_UPPER) {
    upper_area_page = this;
    wm_register_page(WM_AREA_UPPER, page_create_callback, page_delete_callback, static_cast<WM_PAGE_BASE*>(this),
                     page_monitor_callback, false, UPPER_PAGE_ID, nullptr);
}

UPPER_AREA_PAGE::~UPPER_AREA_PAGE() {
    if (upper_area_page == this) upper_area_page = nullptr;
}

void UPPER_AREA_PAGE::create(WM_SYSTEM*) {
    main_label = sub_label = nullptr;
    widgets = 0;
    // Without a game there is nothing to show on the bar.
    if (gs_game_database == nullptr) return;
    const int32_t w = get_width() > 0 ? get_width() : 1024;
    main_label = new WM_SCRIPT(get_style_set("TOP_TITLE_MAIN"), 0, 0, w / 2 - 1, 29, shown_main.c_str());
    sub_label = new WM_SCRIPT(get_style_set("TOP_TITLE_SUB"), w / 2, 0, w - 1, 29, shown_sub.c_str());
    add_child(main_label, true);
    add_child(sub_label, true);
    widgets = 2;
}

int32_t UPPER_AREA_PAGE::handle(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    return dispatch_frame_command(object, event, value);
}

bool UPPER_AREA_PAGE::set_title(const char* main, const char* sub, uint32_t, uint32_t, int32_t, int32_t, int32_t) {
    shown_main = main != nullptr ? main : "";
    shown_sub = sub != nullptr ? sub : "";
    if (main_label != nullptr) main_label->set_text(shown_main.c_str());
    if (sub_label != nullptr) sub_label->set_text(shown_sub.c_str());
    return true;
}

LOWER_AREA_PAGE::LOWER_AREA_PAGE() : WM_PAGE_BASE(LOWER_PAGE_ID, WM_AREA_LOWER) {
    lower_area_page = this;
    wm_register_page(WM_AREA_LOWER, page_create_callback, page_delete_callback, static_cast<WM_PAGE_BASE*>(this),
                     page_monitor_callback, false, LOWER_PAGE_ID, nullptr);
}

LOWER_AREA_PAGE::~LOWER_AREA_PAGE() {
    if (lower_area_page == this) lower_area_page = nullptr;
}

void LOWER_AREA_PAGE::create(WM_SYSTEM*) { widgets = 0; }

// The lower bar's shared commands go to the upper bar's dispatcher.
int32_t LOWER_AREA_PAGE::handle(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    return dispatch_frame_command(object, event, value);
}

void create_starting_pages() {
    new UPPER_AREA_PAGE();
    new LOWER_AREA_PAGE();
    open_placeholder_page(5, 0, 0);
}
