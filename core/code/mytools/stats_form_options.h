// The HTML option lists of the statistics report forms: column sets and statistics splits.
#pragma once

#include <cstdint>

#include "zirk/zirk_string.h"

// "<option value=\"i\"[ selected=\"1\"]>" + the column-set text + "</option>"
// for the sets 0..1 (short) or 0..3, the selected one marked. The text is
// the next of 3 shared strings, valid until the third call after it.
const ZIRK_STRING& make_stats_set_options(int16_t selected, bool short_list);
// The same for the splits 1..72 (long) or 1..30, with the split texts.
const ZIRK_STRING& make_stats_split_options(int16_t selected, bool long_list);
