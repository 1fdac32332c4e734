// The mark that the world's rosters are being set up (see team_roster_setup.h).
#include "model/team/team_roster_setup.h"

ROSTER_SETUP_MARK& roster_setup_mark() {
    static ROSTER_SETUP_MARK mark;
    return mark;
}

bool rosters_being_set_up() {
    const ROSTER_SETUP_MARK& mark = roster_setup_mark();
    return mark.is_set != nullptr && mark.is_set();
}

void mark_rosters_being_set_up() {
    const ROSTER_SETUP_MARK& mark = roster_setup_mark();
    if (mark.set != nullptr) mark.set();
}
