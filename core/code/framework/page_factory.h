// The page factory: how each page id is built again from its link. The pages live above the frame, which
// does not include them; each installs its maker here (install_page_makers in pages/page_makers.h), and a
// page id without a maker opens its placeholder.
#pragma once

#include <cstdint>

#include "framework/page_links.h"

// Builds the page from its link; the maker reads the link's fields from the start of its bytes.
using PAGE_MAKER = bool (*)(const PAGE_LINK& link);
void set_page_maker(int32_t page_id, PAGE_MAKER maker);
// The installed maker of a page id, or null.
PAGE_MAKER page_maker(int32_t page_id);
// Builds the page a link names: its maker, else its placeholder.
bool create_page_from_link(const PAGE_LINK& link);
// Opens a page whose link is two int32 values (most pages: the subject's id and the tab); the caller
// returns frame result 10. False when no page could be built.
bool open_page(int32_t page_id, int32_t first_argument, int32_t second_argument);

// The simulation page (id 33) is not built from links: the dispatcher opens it with the auto-play command,
// its argument and the day it starts on. Without an opener its placeholder opens.
using SIM_PAGE_OPENER = bool (*)(int32_t command, int32_t argument);
void set_sim_page_opener(SIM_PAGE_OPENER opener);
bool open_sim_page(int32_t command, int32_t argument);
