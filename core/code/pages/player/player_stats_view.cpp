/*
 * Keeps a single set of table choices in a function's static variable and sorts menu codes into it
 * by range, so 4012 sets the second split to 12. Codes for level and club reset each other, and an
 * unknown code changes nothing.
 */
#include "pages/player/player_stats_view.h"

PLAYER_STATS_VIEW& player_stats_view() {
    static PLAYER_STATS_VIEW state;
    return state;
}

void reset_player_stats_choices() {
    PLAYER_STATS_VIEW& s = player_stats_view();
    s.view = 0;
    s.level = 0;
    s.split = 1;
}

bool choose_player_stats(int32_t code) {
    PLAYER_STATS_VIEW& s = player_stats_view();
    if (code >= 1000 && code <= 1999) {
        s.view = code - 1000;
    } else if (code >= 2000 && code <= 2999) {
        s.level = code - 2000;
        s.versus_team = 0;
    } else if (code >= 3000 && code <= 3099) {
        s.split = code - 3000;
    } else if (code >= 4000 && code <= 4099) {
        s.double_split = code - 4000;
    } else if (code >= 10000 && code <= 10999) {
        s.versus_team = code - 10000;
        s.level = 0;
    } else {
        return false;
    }
    return true;
}
