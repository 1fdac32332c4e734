// The page factory: how each page id is built again from its link. The pages live above the frame, which
// does not include them; each installs its maker here (install_page_makers in pages/page_makers.h).
#pragma once

#include <cstdint>

#include "framework/page_links.h"

// Page ids run from 1 to 44; 2, 29 and 42 were never pages and the simulation page (33) is not built
// from links, so the factory refuses them (as any id outside) with "PAGE_LINK::create_page - invalid page id".
constexpr int32_t LAST_PAGE_ID = 44;
constexpr int32_t SIM_PAGE_ID = 33;
bool is_page_link_id(int32_t page_id);

// Builds the page from its link; the maker reads the link's fields from the start of its bytes.
using PAGE_MAKER = bool (*)(const PAGE_LINK& link);
void set_page_maker(int32_t page_id, PAGE_MAKER maker);
// The installed maker of a page id, or null.
PAGE_MAKER page_maker(int32_t page_id);
// Builds the page a link names from its maker, which reads the link from its first byte; false (reported) for
// an id the factory refuses and for one without a maker.
bool create_page_from_link(const PAGE_LINK& link);
// Opens a page whose link is two int32 values (most pages: the subject's id and the tab); the caller
// returns frame result 10. False when no page could be built.
bool open_page(int32_t page_id, int32_t first_argument, int32_t second_argument);

// The simulation page (id 33) is not built from links: the dispatcher opens it with the auto-play command,
// its argument and the day it starts on. Without an opener nothing opens (false); the auto-play commands then
// play their days in the call.
using SIM_PAGE_OPENER = bool (*)(int32_t command, int32_t argument);
void set_sim_page_opener(SIM_PAGE_OPENER opener);
bool sim_page_installed();
bool open_sim_page(int32_t command, int32_t argument);

// The player search page's comparison of two players (the second may be 0), as the action menus open it; the
// search pages install the opener. Without one the page opens by its two-number link.
using PLAYER_COMPARISON_OPENER = bool (*)(int32_t first_player_id, int32_t second_player_id);
void set_player_comparison_opener(PLAYER_COMPARISON_OPENER opener);
bool open_player_comparison_page(int32_t first_player_id, int32_t second_player_id);
