// The mark that the world's rosters are being set up: a new world, a roster import or the inaugural draft
// has just filled them and no day has been simulated since. The computer's roster routines then write no
// 40-man texts and designate nobody.
//
// The database that owns the world keeps the mark and installs its answers
// here; with nothing installed the rosters are never being set up.
#pragma once

struct ROSTER_SETUP_MARK {
    bool (*is_set)() = nullptr;
    // Sets the mark until the next simulated day.
    void (*set)() = nullptr;
};

// The installed answers (null members: none).
ROSTER_SETUP_MARK& roster_setup_mark();
bool rosters_being_set_up();
void mark_rosters_being_set_up();
