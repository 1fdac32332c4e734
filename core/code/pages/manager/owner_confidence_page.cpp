// The owner confidence page.
#include "pages/manager/owner_confidence_page.h"

#include <algorithm>

#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "mytools/ui_services.h"
#include "wm_skin_access.h"

// Shows a bare titled frame and carries a user id through the page link, where -1 stands for no id
// read.
MANAGER_OWNER_CONFIDENCE_PAGE::MANAGER_OWNER_CONFIDENCE_PAGE() : PAGE_BASE(OWNER_CONFIDENCE_PAGE_ID) {}

MANAGER_OWNER_CONFIDENCE_PAGE::MANAGER_OWNER_CONFIDENCE_PAGE(const PAGE_LINK& link)
    : PAGE_BASE(OWNER_CONFIDENCE_PAGE_ID) {
    size_t cursor = 0;
    // A failed read puts the id back to -1 and reports it, but construction goes on.
    if (!link.read_int(cursor, user_id)) {
        user_id = -1;
        error_msgbox("MANAGER_OWNER_CONFIDENCE_PAGE::MANAGER_OWNER_CONFIDENCE_PAGE - unable to read user id from page link");
    }
}

bool MANAGER_OWNER_CONFIDENCE_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(user_id);
    return true;
}

void MANAGER_OWNER_CONFIDENCE_PAGE::create_page() {
    // The frame ends one pixel short of the page, and the floor of 10 keeps its size positive on a
    // very small page.
    panel = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                            "Owner Confidence", nullptr, 0, -1, 0, nullptr, nullptr, 0);
    panel->set_title_text("Owner Confidence");
    add_child(panel, true);
    if (!set_title("Owner Confidence", " ", "Owner Confidence"))
        error_msgbox("MANAGER_OWNER_CONFIDENCE_PAGE::create_page - unable to set title");
}
