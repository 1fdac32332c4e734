// The HTML option lists of the statistics report forms: column sets and statistics splits.
#include "mytools/stats_form_options.h"

#include <cstdio>

#include "mytools/enum_stats_texts.h"

namespace {

constexpr int32_t RING_SIZE = 3;

// Both list builders draw from this one ring, so a call to either uses up a slot: the fourth call
// overwrites the text of the first.
ZIRK_STRING& next_result() {
    static ZIRK_STRING results[RING_SIZE];
    static int32_t next = 0;
    ZIRK_STRING& result = results[next];
    next = (next + 1) % RING_SIZE;
    // The slot still holds an older list, and the builders only append.
    result.assign("");
    return result;
}

void append_option(ZIRK_STRING& out, int16_t value, bool selected, const ZIRK_STRING& text) {
    // The longest head, with value -32768 and the selected mark, has 36 characters and fits.
    char head[64];
    std::snprintf(head, sizeof head, "<option value=\"%hd\"%s>", value, selected ? " selected=\"1\"" : "");
    out.append(head);
    out.append(text.c_str());
    out.append("</option>");
}

}  // namespace

const ZIRK_STRING& make_stats_set_options(int16_t selected, bool short_list) {
    ZIRK_STRING& out = next_result();
    const int16_t last = short_list ? 1 : 3;
    for (int16_t i = 0; i <= last; ++i) append_option(out, i, i == selected, get_stats_set_string(i));
    return out;
}

const ZIRK_STRING& make_stats_split_options(int16_t selected, bool long_list) {
    ZIRK_STRING& out = next_result();
    const int16_t last = long_list ? 72 : 30;
    // Splits count from 1, so a `selected` of 0 or beyond the last marks no option.
    for (int16_t i = 1; i <= last; ++i) append_option(out, i, i == selected, get_stats_split_string(i));
    return out;
}
