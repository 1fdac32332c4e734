// The stand-in page: its title and button in the skin's styles when a skin is loaded, else in its own
// colours.
#include "framework/stand_in_page.h"

#include <cstdio>

#include "wm_button.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "zirk/debug_stream.h"

namespace {

// The count outlives the widgets: create_page reads it to build them and on_button raises it. The
// status pointer is set anew whenever create_page runs.
struct STAND_IN_PAGE {
    int32_t clicks = 0;
    WM_SCRIPT* status = nullptr;
};

// Kept apart from STAND_IN_PAGE, so a request holds whether or not the page exists, until
// reset_stand_in_quit clears it.
bool quit_requested = false;

// The cast relies on the entry area's current page being the STAND_IN_PAGE that open_stand_in_page
// registered; callers test for null.
STAND_IN_PAGE* shown_page() { return static_cast<STAND_IN_PAGE*>(get_area_current_page(WM_AREA_ENTRY)); }

int32_t on_button(WM_SCREEN_OBJECT*, intptr_t, intptr_t) {
    STAND_IN_PAGE* page = shown_page();
    if (page == nullptr || page->status == nullptr) return 0;
    ++page->clicks;
    wm_input_stream().print("stand-in button clicked %d\n", page->clicks);
    char text[64];
    // One click gives "Clicked 1 time", two give "Clicked 2 times"; odd counts take the clicked
    // colour, even ones the idle colour.
    std::snprintf(text, sizeof text, "Clicked %d time%s", page->clicks, page->clicks == 1 ? "" : "s");
    page->status->set_text(text);
    page->status->set_background_colour((page->clicks % 2) == 1 ? STAND_IN_STATUS_CLICKED
                                                                : STAND_IN_STATUS_IDLE);
    return 0;
}

void create_page(WM_SYSTEM* system) {
    STAND_IN_PAGE* page = shown_page();
    WM_SCREEN_AREA* area = system->current_area;
    if (page == nullptr || area == nullptr) return;

    auto* background =
        new WM_SCRIPT("", 0, 0, 1023, 767, 255, -1, -1, 0xFFFFFFFFu, STAND_IN_BACKGROUND, true, 0);
    area->add_child(background);
    // Chooses between named styles and explicit colours for the title and the button; the note and
    // the status label have explicit colours either way.
    const bool skinned = skin_holder().loaded != 0;
    WM_SCRIPT* title = nullptr;
    if (skinned) {
        title =
            new WM_SCRIPT(get_style_set("VERDANA_WHITE_BIG_BOLD"), 212, 120, 811, 199, "Fenwold Baseball 11");
    } else {
        title = new WM_SCRIPT("Fenwold Baseball 11", 212, 120, 811, 199, 255, 40, 40, 0xFFFFFFFFu,
                              WM_NO_COLOUR, true, 0);
    }
    area->add_child(title);
    auto* note = new WM_SCRIPT("The league office opens soon.", 212, 220, 811, 259, 255, 20, 20, 0xFFE0E0D0u,
                               WM_NO_COLOUR, true, 0);
    area->add_child(note);
    WM_BUTTON* button = nullptr;
    const char* const tooltip = "Starts nothing yet: the season is not built.";
    if (skinned) {
        button = new WM_BUTTON(get_style_set("VERDANA_BLACK_BIG_BUTTON"), 0, on_button, STAND_IN_BUTTON_LEFT,
                               STAND_IN_BUTTON_TOP, STAND_IN_BUTTON_RIGHT, STAND_IN_BUTTON_BOTTOM,
                               "Play ball", tooltip, 0, WM_BUTTON_CLICK);
    } else {
        button = new WM_BUTTON(STAND_IN_BUTTON_LEFT, STAND_IN_BUTTON_TOP, STAND_IN_BUTTON_RIGHT,
                               STAND_IN_BUTTON_BOTTOM, 0xFFB8B8B0u, 0xFF101010u, "Play ball", 0, 0, 0xF,
                               on_button, 0, 0, true, WM_BUTTON_CLICK, 255, 24, 24);
        button->mouse_over_colour = 0xFFD8D8C8u;
        button->highlight_colour = 0xFF909088u;
        button->shading = 6;
        button->set_tooltip(tooltip);
    }
    button->accepts_focus = 1;
    area->add_child(button);
    // The label follows the count kept in the page: built again after 3 clicks, it reads "Clicked"
    // in the clicked colour, because 3 is odd.
    const char* status_text = page->clicks == 0 ? "Not clicked yet" : "Clicked";
    page->status = new WM_SCRIPT(status_text, STAND_IN_STATUS_LEFT, STAND_IN_STATUS_TOP,
                                 STAND_IN_STATUS_RIGHT, STAND_IN_STATUS_BOTTOM, 255, 20, 20, 0xFFFFFFFFu,
                                 (page->clicks % 2) == 1 ? STAND_IN_STATUS_CLICKED : STAND_IN_STATUS_IDLE,
                                 true, WM_LABEL_RAISED);
    area->add_child(page->status);
}

// Frees what open_stand_in_page allocated and clears the caller's pointer, so that no dangling
// page is left behind.
void delete_page(void** page) {
    delete static_cast<STAND_IN_PAGE*>(*page);
    *page = nullptr;
}

// Polled rather than called by the request: request_stand_in_quit just sets the flag, and the
// answer turns to -1 when this is next asked.
int32_t monitor_page() { return quit_requested ? -1 : 0; }

}  // namespace

void open_stand_in_page() {
    wm_register_page(WM_AREA_ENTRY, create_page, delete_page, new STAND_IN_PAGE(), monitor_page, true, 1,
                     nullptr);
}

int32_t stand_in_page_clicks() {
    const STAND_IN_PAGE* page = shown_page();
    return page != nullptr ? page->clicks : 0;
}

void request_stand_in_quit() { quit_requested = true; }

void reset_stand_in_quit() { quit_requested = false; }
