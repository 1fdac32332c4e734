// The user-interface test programs stand a page in for every page id whose page a test has not installed (and
// for the simulation page): it is registered, titled and linked like any page and keeps the id and the first
// two numbers of its link, so a test of the frame or of one page sees which page a command opened.
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"

class STAND_IN_PAGE : public PAGE_BASE {
public:
    STAND_IN_PAGE(int32_t page_id, int32_t first_argument, int32_t second_argument);

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    std::string caption;
    int32_t arguments[2] = {0, 0};
};

// Puts the stand-in's maker into every empty slot of the page factory and a stand-in simulation page opener
// when none is installed (done once before the first test; a test that took a maker away may call it again).
void install_stand_in_pages();
// Opens the stand-in of that page id (the caller returns frame result 10); false for an id without a caption.
bool open_stand_in_page(int32_t page_id, int32_t first_argument, int32_t second_argument);
// The stand-in page shown in the main area, or null.
STAND_IN_PAGE* shown_stand_in_page();
