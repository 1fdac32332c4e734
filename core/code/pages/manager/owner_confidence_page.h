// MANAGER_OWNER_CONFIDENCE_PAGE (page id 7): the owner confidence page, an empty frame titled "Owner Confidence"
// that ignores every event. Its link holds the user id.
#pragma once

#include <cstdint>

#include "framework/page_base.h"

class PANEL_FRAME;

constexpr int32_t OWNER_CONFIDENCE_PAGE_ID = 7;

class MANAGER_OWNER_CONFIDENCE_PAGE : public PAGE_BASE {
public:
    MANAGER_OWNER_CONFIDENCE_PAGE();
    // From a link: the user id; a link without one is reported and the page is built all the same.
    explicit MANAGER_OWNER_CONFIDENCE_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t) override { return 0; }
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    int32_t user_id = -1;
    PANEL_FRAME* panel = nullptr;
};
