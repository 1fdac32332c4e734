// Names dropped on the league transactions page: into the offer on the trade screen.
#include "pages/transactions/transactions_drops.h"

#include "pages/transactions/transactions_page.h"
#include "wm_button.h"
#include "wm_script.h"
#include "wm_system.h"

int32_t transactions_drop_callback(WM_BUTTON* button, WM_SCREEN_OBJECT* under, int32_t x, int32_t y,
                                   int32_t event, intptr_t player_id, intptr_t kind) {
    (void)kind;
    if (event != 4 || player_id <= 0) return 0;
    auto* page = dynamic_cast<LEAGUE_TRANSACTIONS_PAGE*>(
        static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    if (page == nullptr) return 0;
    const auto inside = [x, y](const WM_SCRIPT* area) {
        return area != nullptr && x >= area->x && x < area->x + area->width && y >= area->y &&
               y < area->y + area->height;
    };
    if (page->tab_item_id == TX_TAB_DRAFT_LIST) {
        // A name of the list grid carries its slot; a name of the pool's table comes from the pool (slot 0).
        int32_t source_slot = 0;
        for (int32_t s = 0; s < 1000 && button != nullptr; ++s)
            if (page->draft_slot_buttons[s] == button) source_slot = s + 1;
        page->drop_on_draft_list(static_cast<int32_t>(player_id), source_slot, under);
        return 0;
    }
    if (page->tab_item_id == TX_TAB_SHOP) {
        if (inside(page->shop_drop_area)) page->shop_player(static_cast<int32_t>(player_id));
        return 0;
    }
    if (page->tab_item_id != TX_TAB_TRADE) return 0;
    // Before a partner is chosen any drop asks for one.
    if (page->trade == nullptr) {
        if (under != nullptr) page->drop_into_trade(static_cast<int32_t>(player_id));
        return 0;
    }
    // Over either side's column: the player goes to the side of his organisation.
    for (const WM_SCRIPT* area : page->trade_side_areas) {
        if (inside(area)) {
            page->drop_into_trade(static_cast<int32_t>(player_id));
            return 0;
        }
    }
    return 0;
}
